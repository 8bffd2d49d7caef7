#pragma once

namespace zelvan::dpv0config
{

// The buttons of the action area.
enum EAction
{
    ACTION_OK = 0,
    ACTION_CANCEL = 1,
    ACTION_APPLY = 2,
};

} // namespace zelvan::dpv0config
