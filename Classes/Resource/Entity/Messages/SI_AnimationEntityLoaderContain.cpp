/*
 * Files each source under the count before insertion: first 0, then 1.
 */
#include "Resource/Entity/Messages/SI_AnimationEntityLoaderContain.h"

namespace qv {

int SI_AnimationEntityLoaderContain::addEntityInfo(AnimationEntityInfoSource* source)
{
    const int key = getSourceCount();
    sources.insertData(key, source);
    return key;
}

} // namespace qv
