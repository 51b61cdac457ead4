// The catalogue's interface.
#pragma once
