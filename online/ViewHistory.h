#pragma once

#include "framework/core/util/Ids.h"
#include "online/GuiResources.h"

#include <deque>
#include <vector>

namespace zelvan::online
{

// Remembers the activations of views, and decides which views to unload so that a long time online does not use up the
// handles of the process.
class ViewHistory
{
public:
    void Add(ViewId viewId) { m_activations.push_front(viewId); }

    // When resources are low, cuts the history back and answers the views that are not recent, each once.
    std::vector<ViewId> Trim(const GuiResources& resources);

private:
    bool IsRecentView(ViewId viewId) const;
    // A long history counts as low too.
    bool IsGuiResourceLow(const GuiResources& resources) const;

    // The newest first.
    std::deque<ViewId> m_activations;
};

} // namespace zelvan::online
