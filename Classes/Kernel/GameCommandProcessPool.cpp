#include "Kernel/GameCommandProcessPool.h"

#include "Kernel/RegistryTruck.h"

#include <algorithm>
#include <vector>

namespace qv {

namespace {

void handToRegistry(GameCommandProcess* p)
{
    if (RegistryTruck* store = p->getTruck()) {
        store->removeRegister(p);
    }
}

} // namespace

void GameCommandProcessPool::destroyCommandSourcePool()
{
    allDeleteData();  // the lists lend their processes: nothing is deleted
    kindGroups.allDeleteData();
}

void GameCommandProcessPool::addCommandSource(GameCommandProcess* p)
{
    if (p == nullptr || isExist(p)) {
        return;
    }
    addCommand(p);
    insertData(p);
    p->enterCommandSource();
    // Stable: processes of equal importance keep their order of arrival, frame after frame.
    std::stable_sort(items().begin(), items().end(), &commandProcessSort);
}

void GameCommandProcessPool::removeCommandSource(GameCommandProcess* p)
{
    p->exitCommandSource();
    deleteContain(p);
    removeCommand(p);
}

void GameCommandProcessPool::eraseCommandSource(GameCommandProcess* p)
{
    eraseCommand(p);
    deleteContain(p);
}

void GameCommandProcessPool::allCommandSourceCancleProcess()
{
    std::vector<GameCommandProcess*> survivors;
    while (GameCommandProcess* p = pop()) {
        if (p->isSurvivor()) {
            eraseCommand(p);
            survivors.push_back(p);
        } else {
            p->cancelCommand();
            removeCommand(p);
        }
    }
    kindGroups.allDeleteData();
    for (GameCommandProcess* p : survivors) {
        addCommandSource(p);
    }
}

void GameCommandProcessPool::addCommand(GameCommandProcess* p)
{
    CommandSourceList* group = kindGroups.getData(p->kind);
    if (group == nullptr) {
        group = kindGroups.insertData(p->kind, new CommandSourceList());
    }
    // Each member is asked once, from the front; those that may stay go to the back in their
    // order, the others leave through the full removal (their exit runs before the newcomer's
    // enter). A refused member is already out of the group, so the group stays even when it is
    // emptied: `p` joins it.
    const std::size_t members = group->size();
    for (std::size_t i = 0; i < members; ++i) {
        GameCommandProcess* q = group->pop();
        if (q->overlapPermission(p)) {
            group->insertData(q);
        } else {
            removeCommandSource(q);
        }
    }
    group->insertData(p);
}

void GameCommandProcessPool::removeCommand(GameCommandProcess* p)
{
    eraseCommand(p);
    handToRegistry(p);
}

void GameCommandProcessPool::eraseCommand(GameCommandProcess* p)
{
    CommandSourceList* group = kindGroups.getData(p->kind);
    if (group != nullptr && group->deleteContain(p) && group->empty()) {
        kindGroups.deleteData(p->kind);
    }
}

bool GameCommandProcessPool::commandProcessSort(const GameCommandProcess* a, const GameCommandProcess* b)
{
    return a->important > b->important;
}

GameCommandProcess* GameCommandProcessPool::getCommandSource(int commandID) const
{
    for (GameCommandProcess* p : *this) {
        if (p->commandID == commandID) {
            return p;
        }
    }
    return nullptr;
}

} // namespace qv
