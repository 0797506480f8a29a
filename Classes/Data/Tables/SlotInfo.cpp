/*
 * Reads the board's timings, the cheat price and the block kinds from the data file, then answers
 * three kinds of messages from them. Problems in the file are logged and loading goes on where it
 * can, so the values may be zero and kinds may be absent. Blocks are handed out as copies, so
 * receivers do not share the table's objects.
 */
#include "Data/Tables/SlotInfo.h"

#include "Data/Messages/SI_BattleInfo.h"
#include "Data/Messages/SI_CheatInfo.h"
#include "Data/Messages/SI_SlotTableInfo.h"
#include "Data/Pool/DataLog.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Xml/XMLAttributeRead.h"
#include "Data/Xml/XMLParser.h"
#include "Kernel/MessageCast.h"

#include <algorithm>

namespace qv {

namespace {

// The block kinds the board draws: attack, magic, guard, skill.
constexpr int kFirstKind = 1;
constexpr int kLastKind = 4;

} // namespace

SlotInfo::SlotInfo() : GameDataObserve(eInternalData_SlotInfo) {}

void SlotInfo::loadGameData(InternalDataPool* pool)
{
    setDataPool(pool);
    XMLParser document;
    const std::string path = pool->getResourcePathWithNationFolder() + kDataFile;
    if (document.loadFile(path) != XMLParser::LoadResult::Loaded) {
        logDataError("%s could not be read; the board has no block kinds", path.c_str());
        // The timings and the price keep their defaults of 0.
        return;
    }
    if (const XMLColum* info = document.getColum("info")) {
        // Negative values are raised to 0. The info and slotinfo elements are read independently,
        // so a missing info still leaves the blocks usable.
        moveTime = std::max(0.0f, readAttributeFloat(*info, "movetime"));
        effectTime = std::max(0.0f, readAttributeFloat(*info, "effecttime"));
        cheatCube = std::max(0, readAttributeInt(*info, "cheatcube"));
    } else {
        logDataError("%s has no info element", path.c_str());
    }
    if (const XMLColum* list = document.getColum("slotinfo")) {
        for (const XMLColum* child : *list) {
            if (child->getKind() != XMLColum::KIND_ELEMENT) {
                continue;
            }
            const int slotType = readAttributeInt(*child, "slottype");
            // Kinds 1 to 4 pass; 0 or 5 is logged and only that block is dropped.
            if (slotType < kFirstKind || slotType > kLastKind) {
                logDataError("%s: block %s has kind %d, which the board does not draw", path.c_str(),
                             child->getName().c_str(), slotType);
                continue;
            }
            auto* slot = new SlotData;
            slot->name = child->getName();
            slot->slotType = slotType;
            slot->tableSlot = readAttributeString(*child, "tableslot");
            slot->barSlot = readAttributeString(*child, "barslot");
            slot->effect = readAttributeString(*child, "effect");
            slots.insertData(slotType, slot);
        }
    }
    // Checked after the whole list, since the blocks may come in any order: a file with kinds 1, 2
    // and 4 logs kind 3.
    for (int kind = kFirstKind; kind <= kLastKind; ++kind) {
        if (!slots.isExist(kind)) {
            logDataError("%s has no block of kind %d", path.c_str(), kind);
        }
    }
}

void SlotInfo::copySlots(MapWrap<int, SlotData>& into) const
{
    for (const auto& [slotType, slot] : slots) {
        // A new SlotData for each entry lets the receiving map manage its blocks without touching
        // the ones held here.
        into.insertData(slotType, new SlotData(*slot));
    }
}

void SlotInfo::processObserve(SubjectInfo* info)
{
    switch (info->kind) {
    case SI_SlotTableInfo::kKind: {
        auto& message = messageCast<SI_SlotTableInfo>(*info);
        copySlots(message.slots);
        message.moveTime = moveTime;
        message.effectTime = effectTime;
        break;
    }
    case SI_BattleInfo::kKind:
        copySlots(messageCast<SI_BattleInfo>(*info).slots);
        break;
    case SI_CheatInfo::kKind:
        messageCast<SI_CheatInfo>(*info).price = cheatCube;
        break;
    default:
        break;
    }
}

} // namespace qv
