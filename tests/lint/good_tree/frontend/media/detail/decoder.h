// Private to media.
#pragma once
