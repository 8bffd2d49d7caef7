#include "dpv0config/EditModel.h"
