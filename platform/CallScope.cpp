#include "platform/CallScope.h"

#include <vector>

namespace zelvan
{
namespace
{

constinit int g_depth = 0;
constinit std::vector<std::shared_ptr<void>> g_retired;

} // namespace

CallScope::CallScope() noexcept
{
    ++g_depth;
}

CallScope::~CallScope()
{
    // The scope stays open meanwhile: a destructor may receive messages and retire further objects.
    while (g_depth == 1 && !g_retired.empty())
    {
        for (auto& object : std::exchange(g_retired, {}))
            object.reset();
    }
    --g_depth;
}

void DestroyLater(std::shared_ptr<void> object)
{
    const CallScope scope;
    g_retired.push_back(std::move(object));
}

} // namespace zelvan
