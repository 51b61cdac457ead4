// A backend's interface.
#pragma once
