/*
 * Picks the views to unload once the activation history is long or a handle quota is nearly used
 * up. Trim first collects the older views and only then shortens the history that it searches.
 */
#include "online/ViewHistory.h"

#include <algorithm>

namespace zelvan::online
{
namespace
{

constexpr size_t RecentActivations = 6;
constexpr size_t ActivationsKept = 5;
constexpr size_t LongHistory = 20;
constexpr unsigned HighestPercentInUse = 95;

bool IsLow(const HandleUsage& handles)
{
    // A quota of 0 never counts as low. The division truncates: with a quota of 10000, 9599
    // handles give 95 and pass, 9600 give 96 and are low.
    return handles.quota != 0 && std::uint64_t{handles.used} * 100 / handles.quota > HighestPercentInUse;
}

} // namespace

std::vector<ViewId> ViewHistory::Trim(const GuiResources& resources)
{
    if (!IsGuiResourceLow(resources))
        return {};

    std::vector<ViewId> oldViews;
    for (const ViewId viewId : m_activations)
    {
        // The search goes by id, so an old entry of a view that was activated again lately is
        // spared.
        if (!IsRecentView(viewId) && std::ranges::count(oldViews, viewId) == 0)
            oldViews.push_back(viewId);
    }
    m_activations.resize(std::min(m_activations.size(), ActivationsKept));
    return oldViews;
}

bool ViewHistory::IsRecentView(ViewId viewId) const
{
    const auto end = m_activations.begin() + std::min(m_activations.size(), RecentActivations);
    return std::find(m_activations.begin(), end, viewId) != end;
}

bool ViewHistory::IsGuiResourceLow(const GuiResources& resources) const
{
    return m_activations.size() >= LongHistory || IsLow(resources.gdi) || IsLow(resources.user);
}

} // namespace zelvan::online
