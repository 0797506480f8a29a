/*
 * Files each source of a sprite batch under a key equal to the number of sources already held.
 */
#include "Resource/Entity/Messages/SI_NormalEntityLoaderContain.h"

namespace qv {

int SI_NormalEntityLoaderContain::addEntityInfo(NormalEntityInfoSource* source)
{
    // Keys stay unique only while no source is removed: with keys 0 and 1, dropping 0 would give
    // out 1 again.
    const int key = getSourceCount();
    sources.insertData(key, source);
    return key;
}

int SI_NormalEntityLoaderContain::addEntityInfo(const std::string& name)
{
    auto* source = new NormalEntityInfoSource();
    source->name = name;
    source->entityInfo.resourceName = name;
    return addEntityInfo(source);
}

} // namespace qv
