#pragma once

#include "Platform/eTz_GameCenter_Type.h"

#include <string>

namespace qv {

// Receives the game centre's results on the main thread, each with its type and the centre's
// text; a delegate overrides those it cares about. It leaves the bridge
// (`Tz_GameCenter::resignDelegate`) before it is destroyed.
class Tz_GameCenterDelegate {
public:
    virtual ~Tz_GameCenterDelegate() = default;

    virtual void resultConnectionOk(eTz_GameCenter_Type, const std::string&) {}
    virtual void resultConnectionFailed(eTz_GameCenter_Type, const std::string&) {}
    virtual void resultDisConnectionOk(eTz_GameCenter_Type, const std::string&) {}
    virtual void resultDisConnectionFailed(eTz_GameCenter_Type, const std::string&) {}
    virtual void resultRankingListOk(eTz_GameCenter_Type, const std::string&) {}
    virtual void resultRankingListFailed(eTz_GameCenter_Type, const std::string&) {}
    virtual void resultGameMessageOk(eTz_GameCenter_Type, const std::string&) {}
    virtual void resultGameMessageFailed(eTz_GameCenter_Type, const std::string&) {}
    virtual void resultInviteOk(eTz_GameCenter_Type, const std::string&) {}
    virtual void resultInviteFailed(eTz_GameCenter_Type, const std::string&) {}
    virtual void resultUserInfoOk(eTz_GameCenter_Type, const std::string&) {}
    virtual void resultUserInfoFailed(eTz_GameCenter_Type, const std::string&) {}
    virtual void resultRunningOk(eTz_GameCenter_Type, const std::string&) {}
    virtual void resultRunningFailed(eTz_GameCenter_Type, const std::string&) {}
};

} // namespace qv
