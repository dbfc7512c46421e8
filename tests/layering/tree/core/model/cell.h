// A model header reaching up into the editor: the arrow the check is for.
#pragma once

#include <cstdint>

#include "editor/editor.h"
#include "model/colour.h"
