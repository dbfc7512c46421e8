#include "command.h"
#include "formats/file.h"
#include "editor/editor.h"
