// The browser's interface.
#pragma once
