// Down to the model: allowed.
#pragma once

#include "model/cell.h"
