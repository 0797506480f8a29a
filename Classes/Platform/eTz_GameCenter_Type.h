#pragma once

namespace qv {

// What a game-centre request or result is about.
enum eTz_GameCenter_Type : int {
    eTz_GameCenter_Type_None = 0,
    eTz_GameCenter_Type_Connection = 1,  // the player's sign-in
    eTz_GameCenter_Type_Report = 2,      // scores and achievements the game reports
    eTz_GameCenter_Type_Local = 3,       // answers the bridge gives itself, without the host
};

// The results a game centre gives, each ok or failed.
enum class eTz_GameCenter_Result : int {
    Connection,
    DisConnection,
    RankingList,
    GameMessage,
    Invite,
    UserInfo,
    Running,
};

} // namespace qv
