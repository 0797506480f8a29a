#pragma once

// The board fixture with what the tests of the swap, removal, refill and gauges need besides:
// the processes the table made, the selected character's gauge maxima, and points and checks
// posted as the board's own messages would be.

#include "BoardTestSupport.h"

#include "Data/Pool/GameDataObserve.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Records/AvataDataInfo.h"
#include "Data/Tables/CharacterInfo.h"
#include "Kernel/GameCommandPool.h"
#include "Kernel/MessageCast.h"
#include "Scene/Stage/Board/CP_SlotGuageControl.h"
#include "Scene/Stage/Board/SI_SlotCheckActionInfo.h"
#include "Scene/Stage/Board/SI_SlotToBarControl.h"
#include "Scene/Stage/Board/SI_SlotToGuageControl.h"
#include "Scene/Stage/Board/eSlotBlockType.h"

#include <array>

namespace qv::test {

class BoardActionTest : public BoardTest {
protected:
    // The character whose gauges the board uses, as the character select screen leaves it.
    static constexpr const char* kCharacter = "SwiftArcher";

    // Selects the character and gives its four gauges these maxima (attack, magic, guard, skill).
    void setGuageMaxima(const std::array<int, 4>& maxima)
    {
        auto* characters = static_cast<CharacterInfo*>(
            InternalDataPool::getPointer()->getGameData(eInternalData_CharacterInfo));
        characters->selectCharacter(kCharacter);
        AvataDataInfo* character = characters->getCharacter(kCharacter);
        ASSERT_NE(character, nullptr);
        character->needsSlot.physical = maxima[0];
        character->needsSlot.magic = maxima[1];
        character->needsSlot.defence = maxima[2];
        character->needsSlot.skill = maxima[3];
    }

    // The first process of class T in the command pool, or null.
    template <typename T>
    static T* findProcess()
    {
        for (GameCommandProcess* process : processes()) {
            if (auto* found = dynamic_cast<T*>(process)) {
                return found;
            }
        }
        return nullptr;
    }

    static CP_SlotGuageControl* guage(int blockType)
    {
        for (GameCommandProcess* process : processes()) {
            auto* found = dynamic_cast<CP_SlotGuageControl*>(process);
            if (found != nullptr && found->kind == CP_SlotGuageControl::kindOf(blockType)) {
                return found;
            }
        }
        return nullptr;
    }

    // The points a gauge holds or is adding (its full notices aside).
    static int guagePoints(int blockType)
    {
        const CP_SlotGuageControl* g = guage(blockType);
        int points = g->getValue() + g->getIncoming();
        for (const int pending : g->getPendingAmounts()) {
            points += pending;
        }
        return points;
    }

    // Asks the check action to look at one cell, as a slot that came to rest would.
    void requestCheck(int column, int row)
    {
        SI_SlotCheckActionInfo::sendCheckAction(slot(column, row), 0);
        game->stepFrame();
    }

    void sendPoints(int blockType, int amount, int multiplier)
    {
        SI_SlotToGuageControl::sendGuage(blockType, amount, multiplier, 0);
        game->stepFrame();
    }

    // How many full notices of `blockType` the battle centre got, counting each notice's blocks.
    int earnedBlocks(int blockType) const { return earned[static_cast<std::size_t>(blockType - 1)]; }
    int fullNotices() const { return notices; }

    // Counts the full notices that reach the battle centre.
    void listenToCentre()
    {
        centre->onCommand = [this](SI_CommandProcess* command) {
            auto* notice = messageAs<SI_SlotToBarControl>(command);
            if (notice != nullptr && isSlotBlockType(notice->blockType)) {
                ++notices;
                earned[static_cast<std::size_t>(notice->blockType - 1)] += notice->count;
            }
        };
    }

    std::array<int, 4> earned{};
    int notices = 0;
};

} // namespace qv::test
