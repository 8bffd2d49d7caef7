/*
 * Defines the module object that serves CUICtrl under SERVER_APPID, and gives the framework access
 * to it.
 */
#include "framework/core/host/UIServerModule.h"
#include "online/UICtrl.h"

namespace zelvan::online
{

class CZelvanOnlineModule : public CUIServerModule<CUICtrl>
{
public:
    constexpr CZelvanOnlineModule() : CUIServerModule{SERVER_APPID} {}
};

} // namespace zelvan::online

const zelvan::ComModule& zelvan::ThisComModule()
{
    // Static, so the returned reference stays valid after the call.
    static constexpr online::CZelvanOnlineModule module;
    return module;
}
