#pragma once

#include "Resource/Entity/Entities/Entity.h"

namespace qv {

// An entity that shows one screen, known by its screen identifier (given at construction; the
// UI manager keeps its screens by it). Its own touch hooks take nothing.
class UIEntity : public Entity {
public:
    int getScreenID() const { return screenID; }
    void returnTexture() override {}

protected:
    UIEntity(int entityType, int screenID) : Entity(entityType), screenID(screenID) {}

private:
    const int screenID;
};

} // namespace qv
