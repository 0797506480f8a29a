/*
 * Builds a catalogue item from the attributes of its XML element and the character numbers in its
 * children.
 */
#include "Data/Records/ItemDataInfo.h"

#include "Data/Xml/XMLAttributeRead.h"
#include "Data/Xml/XMLColum.h"

namespace qv {

ItemDataInfo::ItemDataInfo(const XMLColum& item)
    : index(readAttributeInt(item, "index")), name(readAttributeString(item, "name")),
      type(readAttributeString(item, "type")), upType(readAttributeString(item, "uptype")),
      file(readAttributeString(item, "file")), upValue(readAttributeFloat(item, "upvalue")),
      grade(readAttributeInt(item, "grade")), price(readAttributeInt(item, "price")),
      sell(readAttributeInt(item, "sell"))
{
    for (const XMLColum* job : item) {
        if (job->getKind() == XMLColum::KIND_ELEMENT) {
            // Being a set, jobs keeps a number once even when two children repeat it; an item
            // without child elements fits no character.
            jobs.insert(parseBoundedInt(job->getValue()));
        }
    }
}

} // namespace qv
