// A folder with no library yet still may not reach another folder's detail/ headers.
#pragma once

#include "frontend/browser/list_page.h"
#include "frontend/media/detail/decoder.h"
