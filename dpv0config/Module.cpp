/*
 * Supplies the server's one module object, a compile-time constant built around CUICtrl, by
 * reference to whoever asks for it.
 */
#include "dpv0config/UICtrl.h"
#include "framework/core/host/UIServerModule.h"

namespace zelvan::dpv0config
{

class CZelvanDPV0ConfigModule : public CUIServerModule<CUICtrl>
{
public:
    constexpr CZelvanDPV0ConfigModule() : CUIServerModule{SERVER_APPID} {}
};

} // namespace zelvan::dpv0config

const zelvan::ComModule& zelvan::ThisComModule()
{
    static constexpr dpv0config::CZelvanDPV0ConfigModule module;
    return module;
}
