#pragma once

#include "framework/core/host/EditModelBase.h"

namespace zelvan::extract
{

class CEditModel : public CEditModelBase
{
};

} // namespace zelvan::extract
