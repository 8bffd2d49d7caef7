#pragma once

#include "framework/core/api/Resources.h"
#include "framework/core/views/ApplicationViewBase.h"

namespace zelvan
{

// The empty page that the layout parser fills from a "GenericView" element.
class CGenericApplicationView final : public CApplicationViewBase
{
public:
    CGenericApplicationView() : CApplicationViewBase{IDD_GENERIC_VIEW} {}
};

} // namespace zelvan
