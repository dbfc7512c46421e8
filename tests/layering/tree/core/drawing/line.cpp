#include "drawing/line.h"
#include "cell.h"
#include "model/cell.h"
