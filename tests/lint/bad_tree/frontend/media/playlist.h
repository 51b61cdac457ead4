// Media's interface.
#pragma once
