#pragma once

#include "framework/core/host/EditModelBase.h"

namespace zelvan::online
{

class CEditModel : public CEditModelBase
{
public:
    void PrintRequest();
};

} // namespace zelvan::online
