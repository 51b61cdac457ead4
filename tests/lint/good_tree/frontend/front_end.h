// The composition root's interface.
#pragma once
