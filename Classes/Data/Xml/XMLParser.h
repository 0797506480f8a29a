#pragma once

#include "Data/Xml/XMLColum.h"
#include "Kernel/VectorWrap.h"

#include <cstddef>
#include <string>

namespace qv {

// A whole XML document in the game's own tree: the owning, ordered list of its top-level
// columns (the declaration first, when the file has one). A file is parsed with the XML library,
// copied into columns at once, and the library's document is thrown away; saving builds a fresh
// library document from the columns. Callers may `pop` columns to keep them after the document
// is gone.
class XMLParser : public VectorWrap<XMLColum> {
public:
    // What a load found. A missing file and a damaged one differ for the save file: the first is
    // a first start, the second must never be mistaken for one.
    enum class LoadResult { Loaded, Missing, Unparseable };

    XMLParser() { initParser(); }
    ~XMLParser() override { destroyParser(); }

    virtual void initParser() {}
    virtual void destroyParser() {}

    // Appends the top-level nodes of the file at `path`; the document is not cleared first. A
    // path the file system cannot open is read through the engine's file utilities (files inside
    // the application package, relative names through the search paths). Missing: found neither
    // way; Unparseable: found but not XML. On any failure the document stays as it was.
    virtual LoadResult loadFile(const char* path);
    LoadResult loadFile(const std::string& path) { return loadFile(path.c_str()); }
    // Appends the top-level nodes of a zero-terminated text.
    virtual LoadResult loadFile(const unsigned char* text);
    // Appends the top-level nodes of `length` bytes of text (need not be zero-terminated).
    LoadResult loadText(const char* text, std::size_t length);

    // Writes the whole tree to `path` in the library's formatting; false when it could not be
    // written completely. The tree is unchanged.
    virtual bool saveFile(const char* path) const;
    bool saveFile(const std::string& path) const { return saveFile(path.c_str()); }
    // The text `saveFile` writes.
    std::string print() const;

    XMLColum* getColum(const std::string& name) const { return findColum(*this, name); }
    void deleteColum(const std::string& name) { qv::deleteColum(*this, name); }
};

} // namespace qv
