/*
 * Writes the small data files the table tests run on and offers typed access to the tables,
 * control messages and saved attributes. The write functions touch files and not a running table,
 * so they belong before the pool is started, while table(), sendCode() and saved() need a pool.
 * The files depend on each other: the roster lists the character files by name, and each map
 * refers to a character by number, so writeCharacters() and writeStages() should be given the same
 * character count.
 */
#pragma once

#include "DataPoolFixture.h"

#include "Data/Tables/ArcadeInfo.h"
#include "Data/Tables/CampaignInfo.h"
#include "Data/Tables/CharacterInfo.h"
#include "Data/Tables/GameInfomation.h"
#include "Data/Tables/ItemInfo.h"
#include "Data/Tables/MultiPlayInfo.h"
#include "Data/Tables/QuestInfo.h"
#include "Data/Tables/SurvivalInfo.h"
#include "Kernel/SI_Message.h"

#include <string>
#include <vector>

namespace qv::test {

// The roster of the table tests: class-named characters, the first one owned.
inline const std::vector<std::string> kTestNames = {"AlphaWarrior", "BetaArcher",  "GammaMagician", "DeltaPikeman",
                                                    "EpsilonWizard", "ZetaRanger", "EtaPriest",     "ThetaSorcerer",
                                                    "IotaGradiater", "KappaWarlock"};

// A data pool over small data files written by the test: `characters` characters of kTestNames
// (files c0.sm, c1.sm, ...), `maps` campaign maps 1..maps, a player record with `gold` and `cube`.
// Tables are the game's own, plus the arcade table, which the game does not create.
class TableTest : public DataPoolTest {
protected:
    TableTest()
    {
        // Kept in a replaceable function, so that a derived fixture can wrap it and put its own
        // table in place of one of these.
        makeTable = [](int id) -> GameDataObserve* {
            if (id == eInternalData_ArcadeInfo) {
                return new ArcadeInfo;
            }
            return InternalDataPool::createGameData(id);
        };
    }

    static std::string characterFile(int index, const std::string& name, bool bought, int buyMoney)
    {
        // Hit points grow with the index, so characters can be told apart by value: index 0 has
        // 400 and index 3 has 430. The other fighting values are the same for all of them.
        return kDeclaration + "<info index=\"" + std::to_string(index) + "\" name=\"" +
               name + "\" skillname=\"Skill\" questname=\" as " + name + "\" buymoney=\"" + std::to_string(buyMoney) +
               "\" buy=\"" + (bought ? "true" : "false") +
               "\" hp=\"" + std::to_string(400 + 10 * index) + "\" defence=\"10\"/>\n"
               "<demage physical=\"40\" magic=\"30\" skill=\"60\"/>\n"
               "<needsslot physical=\"5\" magic=\"7\" skill=\"11\" defence=\"6\"/>\n"
               "<ani><idle><file time=\"1.0\">c" + std::to_string(index) + "_idle_1.png</file></idle></ani>\n"
               "<ai><base><attack base=\"1.0\" plusmax=\"2\" minusmax=\"0\" time=\"6.0\"/></base></ai>\n"
               "<fx><skill attribute=\"physic\"><file time=\"0.1\">c" + std::to_string(index) + "_skill_1.png</file></skill></fx>\n";
    }

    // The roster in the order given; each entry is a character file name (without ".sm").
    void writeRoster(const std::vector<std::string>& files)
    {
        std::string list;
        for (const std::string& file : files) {
            list += "<character>" + file + "</character>";
        }
        // The revive settings share this file with the list, so writing another roster writes them
        // again with the same values.
        writeData("characterinfo.sm", kDeclaration +
                                      "<reviver revivercube=\"5\" reviverHp=\"0.6\"/>\n<list>" + list + "</list>\n");
    }

    void writeCharacters(int characters)
    {
        std::vector<std::string> files;
        for (int i = 0; i < characters; ++i) {
            files.push_back("c" + std::to_string(i));
            // At most ten characters can be written, because each takes its name from kTestNames
            // by index. Only the first is owned, and prices rise by 1000: c0 costs 1000, c1 costs
            // 2000.
            writeData(files.back() + ".sm", characterFile(i, kTestNames[static_cast<std::size_t>(i)], i == 0, 1000 * (i + 1)));
        }
        writeRoster(files);
    }

    // Mode records and the campaign's maps with the keys `mapKeys` (unit = key mod characters,
    // level = key).
    void writeStages(const std::vector<int>& mapKeys, int reward = 100, int characters = 3)
    {
        std::string maps;
        for (int key : mapKeys) {
            // The remainder keeps the unit within the roster: with 6 characters, key 10 gives unit
            // 4, and with the default 3 it gives unit 1. The character count must not be 0, and
            // keys are expected to be 0 or more.
            maps += "<map mapindex=\"" + std::to_string(key) + "\" unit=\"" + std::to_string(key % characters) +
                    "\" level=\"" + std::to_string(key) + "\"/>";
        }
        const std::string r = std::to_string(reward);
        // The four modes differ in mode number and round settings but share one reward, so a test
        // that checks a score has to know the reward it passed in.
        writeData("stageinfo.sm", kDeclaration +
                                  "<arcade mode=\"1\" reward=\"" + r + "\" roundmax=\"3\" roundtime=\"30.0\"/>\n"
                                  "<survival mode=\"2\" reward=\"" + r + "\" roundmax=\"0\" roundtime=\"25.0\"/>\n"
                                  "<multiplayer mode=\"3\" reward=\"" + r + "\" roundmax=\"3\" roundtime=\"30.0\"/>\n"
                                  "<campaign mode=\"4\" reward=\"" + r + "\" roundmax=\"5\" roundtime=\"30.0\">" + maps +
                                  "</campaign>\n");
    }

    static std::vector<int> mapRange(int from, int to)
    {
        std::vector<int> keys;
        // Both ends are included, so mapRange(1, 30) gives 30 keys. If from is greater than to,
        // the result is empty.
        for (int key = from; key <= to; ++key) {
            keys.push_back(key);
        }
        return keys;
    }

    void writePlayer(int gold, int cube)
    {
        // Only cube and gold vary. The heart count is written equal to heartmax, so the player
        // begins with full hearts.
        writeData("gameinformation.sm", kDeclaration + "<baseinfo cube=\"" +
                                            std::to_string(cube) + "\" gold=\"" + std::to_string(gold) +
                                            "\" heartcount=\"5\"/>\n<cubeinfo><offer strbuyinfo=\"$0.99\" "
                                            "buyinfo=\"0.99\" count=\"10\" aid=\"c\" pid=\"p.cube10\"/></cubeinfo>\n"
                                            "<gameinfo retrycube=\"3\" starcube=\"5\" heartmax=\"5\" hearttime=\"20\" "
                                            "heartbuycube=\"5\"/>\n");
    }

    template <typename Table>
    Table& table(int id)
    {
        // The cast is checked at run time, so an id that belongs to another type of table is
        // reported with its number.
        auto* found = dynamic_cast<Table*>(pool->getGameData(id));
        EXPECT_NE(found, nullptr) << "table " << id;
        return *found;
    }
    CharacterInfo& characters() { return table<CharacterInfo>(eInternalData_CharacterInfo); }
    GameInfomation& player() { return table<GameInfomation>(eInternalData_GameInfomation); }

    // Hands the pool a control message for `tableID` (0: every table) at once.
    void sendCode(int code, int tableID = 0)
    {
        SI_Message message(0);
        message.code = code;
        // Without an address the message is meant for every table, which is how the fight results
        // are sent. Starting a mode names its table, so that no other mode is started with it.
        if (tableID != 0) {
            message.addObserveID(tableID);
        }
        message.autoReturn = false;
        deliver(message);
    }

    // The attribute of a save record, or "(none)".
    std::string saved(const std::string& record, const std::string& attribute) const
    {
        // The record is looked up in the pool's save data. A missing record and a missing
        // attribute both give "(none)", while an attribute that is present but empty gives an
        // empty text, so the two cases stay apart.
        const XMLColum* found = pool->findSaveRecord(record);
        const XMLValue* value = found != nullptr ? found->getAttributeValue(attribute) : nullptr;
        return value != nullptr ? value->getValue() : "(none)";
    }
};

} // namespace qv::test
