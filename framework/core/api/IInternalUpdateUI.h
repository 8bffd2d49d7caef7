#pragma once

#include <string_view>

namespace zelvan
{

// Receives the DTM's notifications (ENotification) with their data as text.
class IInternalUpdateUI
{
public:
    virtual ~IInternalUpdateUI() = default;

    virtual void UpdateUI(long id, std::wstring_view text) = 0;
};

} // namespace zelvan
