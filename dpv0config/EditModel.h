#pragma once

#include "framework/core/host/EditModelBase.h"

namespace zelvan::dpv0config
{

class CEditModel : public CEditModelBase
{
};

} // namespace zelvan::dpv0config
