#include "extract/EditModel.h"
