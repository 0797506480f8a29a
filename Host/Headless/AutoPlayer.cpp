#include "Host/Headless/AutoPlayer.h"

#include "Host/Headless/GameRecords.h"
#include "Host/Headless/ScreenTouch.h"
#include "Host/Headless/StagePlayer.h"

#include "Data/Records/MapDataInfo.h"
#include "Data/Tables/CampaignInfo.h"
#include "Engine/Backend/HeadlessBackend.h"
#include "Engine/Director/Director.h"
#include "Resource/Entity/Screens/GfxBuilderUI.h"
#include "Scene/Campaign/Resource/CampaignCharSelectUI.h"
#include "Scene/Campaign/Resource/StageSelectUI.h"
#include "Scene/CharacterSelect/Resource/CharacterSelectUI.h"
#include "Scene/GameScene.h"
#include "Scene/GameScenePool.h"
#include "Scene/Global/Resource/CP_BattleLoadFailure.h"
#include "Scene/Global/Resource/CoinShopUI.h"
#include "Scene/Global/Resource/MessageBoxAlter.h"
#include "Scene/Global/Resource/MessageBoxConfirm.h"
#include "Scene/MainMenu/Resource/DailyUI.h"
#include "Scene/MainMenu/Resource/MainUI.h"
#include "Scene/Stage/Battle/CP_RevivalControl.h"
#include "Scene/Stage/Battle/CP_RoundControl.h"
#include "Scene/Stage/Board/BoardPlayer.h"
#include "Scene/Stage/Resource/MatchUI.h"
#include "Scene/Stage/Resource/QuestUI.h"
#include "Scene/Stage/Resource/StageUI.h"
#include "Scene/eGameScene_Type.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <fstream>

namespace qv {

namespace {

constexpr int kFramesPerSecond = 60;
// Game time without anything to act on before the run is given up.
constexpr int kStuckFrames = 60 * kFramesPerSecond;
// Game time a battle may take at most (five rounds of a minute and their fights take far less).
constexpr int kBattleFrames = 15 * 60 * kFramesPerSecond;

long residentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

long peakResidentKiB()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int sceneType()
{
    GameScenePool* pool = GameScenePool::getPointer();
    const GameScene* scene = pool != nullptr ? pool->getCurrentScene() : nullptr;
    return scene != nullptr ? scene->getSceneType() : -1;
}

bool survivalUnlocked()
{
    const GameInfomation* record = playerRecord();
    return record != nullptr && record->isSurvivalUnlocked();
}

std::string figuresText(const char* label, const FrameFigures& figures)
{
    constexpr double kFrame = 1.0 / kFramesPerSecond;
    char line[200];
    std::snprintf(line, sizeof line, "%s per frame: p50 %.1f us, p99 %.1f us, max %.1f us (p99 %.4f of 1/60 s)\n", label,
                  figures.p50 * 1e6, figures.p99 * 1e6, figures.max * 1e6, figures.p99 / kFrame);
    return line;
}

std::string figuresJson(const FrameFigures& figures)
{
    char text[160];
    std::snprintf(text, sizeof text, "{\"p50_seconds\": %.9f, \"p99_seconds\": %.9f, \"max_seconds\": %.9f}", figures.p50,
                  figures.p99, figures.max);
    return text;
}

std::string jsonString(const std::string& text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

} // namespace

std::string AutoPlaySummary::toText() const
{
    char line[400];
    std::string text;
    std::snprintf(line, sizeof line, "battles %d: won %d, lost %d; rounds %d; gold earned %lld, cubes earned %lld; frames %lld\n",
                  battles(), won, lost, rounds, goldEarned, cubesEarned, frames);
    text += line;
    if (opening.battles() > 0) {
        std::snprintf(line, sizeof line, "survival opened after campaign battles %d: won %d, lost %d; rounds %d\n",
                      opening.battles(), opening.won, opening.lost, opening.rounds);
        text += line;
    }
    if (between.heartRefills + between.levelUps + between.itemsWorn > 0) {
        std::snprintf(line, sizeof line, "between battles: hearts refilled %d, level-ups %d, items put on %d\n",
                      between.heartRefills, between.levelUps, between.itemsWorn);
        text += line;
    }
    if (furthestMap > 0) {
        std::snprintf(line, sizeof line, "campaign map reached %d", furthestMap);
        text += line;
        const char* separator = "; lost on map ";
        for (const auto& [map, lost] : lostByMap) {
            std::snprintf(line, sizeof line, "%s%d x%d", separator, map, lost);
            text += line;
            separator = ", ";
        }
        text += "\n";
    }
    if (!failure.empty()) {
        text += "stopped early: " + failure + "\n";
    }
    text += figuresText("logic", logic);
    text += figuresText("drawing", drawing);
    std::snprintf(line, sizeof line, "peak resident memory %.1f MiB", double(peakResidentKiB) / 1024);
    text += line;
    if (!residentKiBAfterBattle.empty()) {
        const std::size_t twentieth = std::min<std::size_t>(19, residentKiBAfterBattle.size() - 1);
        std::snprintf(line, sizeof line, "; resident after battle %zu %.1f MiB, after battle %zu %.1f MiB", twentieth + 1,
                      double(residentKiBAfterBattle[twentieth]) / 1024, residentKiBAfterBattle.size(),
                      double(residentKiBAfterBattle.back()) / 1024);
        text += line;
    }
    return text + "\n";
}

std::string AutoPlaySummary::toJson() const
{
    std::string json = "{\n";
    json += "  \"battles\": " + std::to_string(battles()) + ",\n";
    json += "  \"won\": " + std::to_string(won) + ",\n";
    json += "  \"lost\": " + std::to_string(lost) + ",\n";
    json += "  \"rounds\": " + std::to_string(rounds) + ",\n";
    json += "  \"gold_earned\": " + std::to_string(goldEarned) + ",\n";
    json += "  \"cubes_earned\": " + std::to_string(cubesEarned) + ",\n";
    json += "  \"opening_battles\": " + std::to_string(opening.battles()) + ",\n";
    json += "  \"opening_won\": " + std::to_string(opening.won) + ",\n";
    json += "  \"opening_lost\": " + std::to_string(opening.lost) + ",\n";
    json += "  \"opening_rounds\": " + std::to_string(opening.rounds) + ",\n";
    json += "  \"hearts_refilled\": " + std::to_string(between.heartRefills) + ",\n";
    json += "  \"level_ups\": " + std::to_string(between.levelUps) + ",\n";
    json += "  \"items_put_on\": " + std::to_string(between.itemsWorn) + ",\n";
    json += "  \"campaign_map_reached\": " + std::to_string(furthestMap) + ",\n";
    json += "  \"campaign_lost_by_map\": {";
    for (auto at = lostByMap.begin(); at != lostByMap.end(); ++at) {
        json += (at == lostByMap.begin() ? "\"" : ", \"") + std::to_string(at->first) + "\": " + std::to_string(at->second);
    }
    json += "},\n";
    json += "  \"frames\": " + std::to_string(frames) + ",\n";
    json += "  \"failure\": " + (failure.empty() ? std::string("null") : jsonString(failure)) + ",\n";
    json += "  \"logic\": " + figuresJson(logic) + ",\n";
    json += "  \"drawing\": " + figuresJson(drawing) + ",\n";
    json += "  \"peak_resident_kib\": " + std::to_string(peakResidentKiB) + ",\n";
    json += "  \"resident_kib_after_battle\": [";
    for (std::size_t i = 0; i < residentKiBAfterBattle.size(); ++i) {
        json += (i == 0 ? "" : ", ") + std::to_string(residentKiBAfterBattle[i]);
    }
    return json + "]\n}\n";
}

AutoPlayer::AutoPlayer(gfx::HeadlessBackend& backend, AutoPlayConfig config) : backend(backend), config(config) {}

AutoPlaySummary AutoPlayer::run()
{
    AutoPlaySummary summary;
    FrameTimeHistogram logic;
    FrameTimeHistogram drawing;
    BoardPlayer chooser(config.seed);
    StagePlayer stage(StagePlayer::Finger{[this](gfx::Point at) { backend.touchBegan(1, at); },
                                          [this](gfx::Point at) { backend.touchMoved(1, at); },
                                          [this](gfx::Point at) { backend.touchEnded(1, at); }});
    stage.chooseWith(&chooser);
    MetaPlayer between(backend, config.between);

    bool inBattle = false;       // between the battle screen's coming and its result
    bool leaving = false;        // the result is counted; on the way to the next battle or the menu
    bool opensSurvival = false;  // the battle under way is one of the campaign's that open survival
    const bool wantSurvival = config.mode == AutoPlayConfig::Mode::Survival;
    int framesWithoutProgress = 0;
    int lastGold = -1;
    int lastCubes = -1;
    int battleRounds = 0;
    int battleMap = 0;           // the campaign map of the battle under way; 0 for a survival battle
    long long battleStart = 0;
    long long lastSituation = -1;
    auto progress = [&] { framesWithoutProgress = 0; };

    while (!backend.isTerminated() && summary.battles() < config.battles) {
        gfx::Director* director = gfx::Director::getInstance();
        if (director->isEnded()) {
            summary.failure = "the game ended by itself";
            break;
        }
        if (GameInfomation* record = playerRecord()) {
            if (lastGold >= 0 && record->getGold() > lastGold) {
                summary.goldEarned += record->getGold() - lastGold;
            }
            if (lastCubes >= 0 && record->getCube() > lastCubes) {
                summary.cubesEarned += record->getCube() - lastCubes;
            }
            lastGold = record->getGold();
            lastCubes = record->getCube();
        }

        auto* menu = dynamic_cast<QuestUI*>(findShownScreen(QuestUI::kScreenID));
        auto* battle = dynamic_cast<MatchUI*>(findShownScreen(MatchUI::kScreenID));
        // What is on screen; a tap that changes nothing of it is no progress.
        const long long situation = sceneType() * 1000LL + (menu != nullptr) * 100 + (menu != nullptr && menu->isResult()) * 200 +
                                    (battle != nullptr) * 10 + (findShownScreen(StageUI::kScreenID) != nullptr) * 1 +
                                    (findShownScreen(MessageBoxAlter::kScreenID) != nullptr) * 10000000LL +
                                    (findShownScreen(CharacterSelectUI::kScreenID) != nullptr) * 100000LL +
                                    (findShownScreen(MainUI::kScreenID) != nullptr) * 1000000LL +
                                    (findShownScreen(DailyUI::kScreenID) != nullptr) * 100000000LL;
        if (situation != lastSituation) {
            lastSituation = situation;
            progress();
        }
        // A battle is counted once, at its result.
        auto countBattle = [&](bool won) {
            inBattle = false;
            if (opensSurvival) {
                (won ? summary.opening.won : summary.opening.lost) += 1;
                summary.opening.rounds += battleRounds;
            } else {
                (won ? summary.won : summary.lost) += 1;
                summary.rounds += battleRounds;
            }
            if (!won && battleMap > 0) {
                ++summary.lostByMap[battleMap];
            }
            summary.residentKiBAfterBattle.push_back(residentKiB());
            progress();
        };
        auto* oneButtonBox = findReadyScreen<MessageBoxConfirm>(MessageBoxConfirm::kScreenID);
        if (inBattle && menu != nullptr && menu->isResult()) {
            // The battle's result: counted, then its screen's buttons lead on.
            countBattle(battle != nullptr && battle->isWon());
            leaving = true;
        } else if (stage.finishTouch()) {
            // A drag under way is played out before anything else is touched (the revival's
            // buttons, the result's): the finger is lifted first, as a player's would be.
            progress();
        } else if (inBattle && sceneType() != eGameScene_Stage) {
            // Left without a result (the revival said yes to without the cubes for it ends the
            // battle through a box): lost.
            countBattle(false);
        } else if (oneButtonBox != nullptr) {
            // A failure or a shortfall, read and closed as a player would.
            const bool notSetUp = dynamic_cast<CP_BattleLoadFailure*>(oneButtonBox->getProcess()) != nullptr;
            tapScreenMember(backend, MessageBoxConfirm::kScreenID, "confirm:");
            between.interrupted();
            if (notSetUp) {
                // Its OK leads to the main menu, from where the same battle would fail again.
                summary.failure = "a battle could not be set up: \"" + oneButtonBox->getMessage() + "\"";
                break;
            }
            progress();
        } else if (findReadyScreen<GfxBuilderUI>(CoinShopUI::kScreenID) != nullptr) {
            // Opened by the OK of a box that found the money short: nothing is bought for real money.
            tapScreenMember(backend, CoinShopUI::kScreenID, "exit:");
            progress();
        } else if (inBattle) {
            CP_RoundControl* round = StagePlayer::findRound();
            if (round != nullptr) {
                battleRounds = std::max(battleRounds, round->getRound());
            }
            if (summary.frames - battleStart > kBattleFrames) {
                summary.failure = "a battle went on for a quarter of an hour of game time without a result";
                break;
            }
            if (findReadyScreen<GfxBuilderUI>(MessageBoxAlter::kScreenID) != nullptr) {
                // The revival offer by the policy; any other question of the battle (the
                // attack-plus offer) is declined.
                const bool buy = config.buyRevival && StagePlayer::findRevival() != nullptr;
                tapScreenMember(backend, MessageBoxAlter::kScreenID, buy ? "yes:" : "no:");
            } else {
                // The board is live only while the round's timer runs; in the fight phase the
                // fight covers it, and a drag there would land on the fight's buttons.
                stage.beforeFrame(round == nullptr || !round->isTimerRunning());
            }
            progress();   // a battle ends by its own clock
        } else if (const MetaPlayer::Step step = between.beforeFrame(); step != MetaPlayer::Step::None) {
            if (step == MetaPlayer::Step::Touched) {
                progress();
            }
        } else if (sceneType() == eGameScene_MainMenu && findReadyScreen<GfxBuilderUI>(DailyUI::kScreenID) != nullptr) {
            tapScreenMember(backend, DailyUI::kScreenID, "ok:");   // the daily reward, taken
        } else if (findReadyScreen<GfxBuilderUI>(MessageBoxAlter::kScreenID) != nullptr &&
                   findScreenMember(MessageBoxAlter::kScreenID, "no:") != nullptr) {
            // The star-cube offer, declined. The main menu asks it, but its box may come only
            // once the menu has been left (on the versus screen, when the menu was left at once).
            tapScreenMember(backend, MessageBoxAlter::kScreenID, "no:");
        } else if (leaving && menu != nullptr && menu->isResult() && findReadyScreen<GfxBuilderUI>(QuestUI::kScreenID)) {
            // The result screen shows "next" once it has paid the finished quests.
            if (const gfx::Node* next = findScreenMember(QuestUI::kScreenID, "next:"); next != nullptr && next->isVisible()) {
                tapScreenMember(backend, QuestUI::kScreenID, "next:");
            }
        } else if (leaving && battle != nullptr && menu == nullptr && findScreenMember(MatchUI::kScreenID, "mainmenu:")) {
            // A lost battle's screen: back to the main menu for the next run.
            tapScreenMember(backend, MatchUI::kScreenID, "mainmenu:");
        } else if (auto* versus = dynamic_cast<StageUI*>(findShownScreen(StageUI::kScreenID));
                   versus != nullptr && versus->isReady() && battle == nullptr) {
            tapScreenMember(backend, StageUI::kScreenID, "start:");
        } else if (battle != nullptr && menu == nullptr && StagePlayer::findTable() != nullptr && !leaving) {
            inBattle = true;
            opensSurvival = wantSurvival && !survivalUnlocked();
            battleRounds = 0;
            battleStart = summary.frames;
            const CampaignInfo* maps = gameTable<CampaignInfo>(eInternalData_CampaignInfo);
            const bool campaignBattle = !wantSurvival || opensSurvival;
            battleMap = campaignBattle && maps != nullptr && maps->getSelectedMap() != nullptr ? maps->getSelectedMap()->mapIndex : 0;
        } else if (battle == nullptr && leaving) {
            leaving = false;   // on to the next versus screen or the menu
        } else if (sceneType() == eGameScene_MainMenu && findReadyScreen<MainUI>(MainUI::kScreenID) != nullptr) {
            if (const GameInfomation* record = playerRecord(); record != nullptr && record->getHeartCount() < 1) {
                // Every battle takes a heart: without one the player waits on the menu for the
                // next (a lost battle takes one, a won one gives it back). Without a refill under
                // way none comes, and the run stops as stuck.
                if (record->isHeartTimerRunning()) {
                    progress();
                }
            } else {
                // Survival while it is locked: the campaign, which opens it.
                const bool survival = wantSurvival && findReadyScreen<MainUI>(MainUI::kScreenID)->isSurvivalUnlocked();
                tapScreenMember(backend, MainUI::kScreenID, survival ? "surviver:" : "campaign:");
            }
        } else if (auto* map = findReadyScreen<StageSelectUI>(StageSelectUI::kScreenID);
                   sceneType() == eGameScene_Campaign && map != nullptr) {
            if (wantSurvival && survivalUnlocked()) {
                tapScreenMember(backend, StageSelectUI::kScreenID, "back:");   // survival is open: to the menu
            } else {
                // The map opens on the page of the furthest castle reached: that castle is fought.
                const int castle = (map->getCurrentMapIndex() - 1) % StageSelectUI::kMapsPerPage + 1;
                tapScreenMember(backend, StageSelectUI::kScreenID, std::to_string(castle) + "btn:");
            }
        } else if (auto* characters = findReadyScreen<CampaignCharSelectUI>(CampaignCharSelectUI::kScreenID);
                   sceneType() == eGameScene_Campaign && characters != nullptr && !characters->isLevelUpRunning()) {
            tapScreenMember(backend, CampaignCharSelectUI::kScreenID, "next:");
        } else if (sceneType() == eGameScene_CharacterSelect && findReadyScreen<CharacterSelectUI>(CharacterSelectUI::kScreenID)) {
            tapScreenMember(backend, CharacterSelectUI::kScreenID, "next:");
        }

        backend.stepFrame();
        const gfx::Director::FrameTimes& times = gfx::Director::getInstance()->getLastFrameTimes();
        logic.add(times.logicSeconds);
        if (backend.getRenderer() != nullptr) {
            drawing.add(times.drawSeconds);
        }
        ++summary.frames;
        if (++framesWithoutProgress > kStuckFrames) {
            char what[120];
            std::snprintf(what, sizeof what, "nothing to act on for a minute of game time in scene %d", sceneType());
            summary.failure = what;
            break;
        }
    }
    summary.between = between.getTally();
    const CampaignInfo* maps = gameTable<CampaignInfo>(eInternalData_CampaignInfo);
    if (maps != nullptr && (!wantSurvival || summary.opening.battles() > 0)) {
        summary.furthestMap = maps->getCurrentMapIndex();
    }
    summary.logic = logic.figures();
    summary.drawing = drawing.figures();
    summary.peakResidentKiB = peakResidentKiB();
    return summary;
}

} // namespace qv
