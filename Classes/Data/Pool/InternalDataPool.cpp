/*
 * Brings up the game's data at construction, keeps the save file in step with it and relays
 * messages to the tables. The constructor reads the engine's folders and language, loads the texts
 * and save records, then creates and loads the tables, each step using what earlier ones set.
 * Tables change records through setLocalData or getSaveRecord, and the pool writes them in
 * writeSaveFile, held back while saveBurstDepth is above zero. A saveProblem found during start
 * turns writing off for the pool's whole life. Destruction saves the tables before it deletes
 * them.
 */
#include "Data/Pool/InternalDataPool.h"

#include "Data/Tables/CampaignInfo.h"
#include "Data/Tables/CharacterInfo.h"
#include "Data/Pool/DataLog.h"
#include "Data/Tables/GameInfomation.h"
#include "Data/Pool/GamePoolsOutput.h"
#include "Data/Tables/ItemInfo.h"
#include "Data/Tables/MultiPlayInfo.h"
#include "Data/Tables/QuestInfo.h"
#include "Data/Tables/SlotInfo.h"
#include "Data/Tables/SoundInfo.h"
#include "Data/Tables/SurvivalInfo.h"
#include "Data/Messages/SI_InternalData.h"
#include "Data/Messages/SI_ItemEquipInfo.h"
#include "Data/Messages/SI_ItemSellInfo.h"
#include "Data/Messages/SI_ItemUnEquipInfo.h"
#include "Data/Messages/SI_QuestSourceInfo.h"
#include "Data/Messages/SI_SoundBGM.h"
#include "Data/Messages/SI_SoundEffect.h"
#include "Data/Messages/SI_SoundInfo.h"
#include "Data/Xml/XMLParser.h"
#include "Engine/Director/Director.h"
#include "Engine/Director/Services.h"
#include "Kernel/CriticalBlock.h"
#include "Kernel/MessageCast.h"
#include "Kernel/SI_Message.h"
#include "Kernel/SubjectInfoPool.h"

#include <cstdlib>
#include <sys/stat.h>

#include <utility>

namespace qv {

namespace {

// Moves the element columns of a parsed file into `map` by name, a later one replacing an
// earlier one. The declaration, comments and stray text are not records and are dropped.
void takeRecords(XMLParser& document, MapWrap<std::string, XMLColum>& map)
{
    // Each popped column belongs to this loop, so it must either go into the map or be deleted.
    while (XMLColum* column = document.pop()) {
        if (column->getKind() == XMLColum::KIND_ELEMENT) {
            map.insertData(column->getName(), column);
        } else {
            delete column;
        }
    }
}

// A pool made again over the same files (tests, benches) does not lengthen the search.
void addSearchPathOnce(gfx::FileUtils& files, const std::string& path)
{
    // The comparison relies on the form in which the engine lists its paths: resource root, path,
    // trailing slash. "sound" is looked for as the root followed by "sound/".
    const std::string absolute = files.getResourceRoot() + path + "/";
    for (const std::string& known : files.getSearchPaths()) {
        if (known == absolute) {
            return;
        }
    }
    files.addSearchPath(path);
}

// Makes the folder if it is missing; whether it is a folder now.
bool makeFolder(const std::string& path)
{
    ::mkdir(path.c_str(), 0744);
    // The result of mkdir is not looked at because it also fails when the folder already exists;
    // stat alone decides. Only the last level is made, so a parent folder has to be made first.
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

std::vector<int> InternalDataPool::allTables()
{
    return {eInternalData_GameInfomation, eInternalData_CharacterInfo, eInternalData_SoundInfo,
            eInternalData_SurvivalInfo,   eInternalData_CampaignInfo,  eInternalData_MultiPlayInfo,
            eInternalData_ItemInfo,       eInternalData_SlotInfo,      eInternalData_QuestInfo};
}

// Picks the record names by table id: the ids 1, 2 and 6 give "gameinfomation" and "campaigninfo",
// and 2 adds nothing. The names must stay spelled as the tables write them, because a save is
// judged by whether it holds them.
std::vector<std::string> InternalDataPool::firstStartRecords(const std::vector<int>& tables)
{
    std::vector<std::string> records;
    for (int tableID : tables) {
        switch (tableID) {
        case eInternalData_GameInfomation:
            records.emplace_back("gameinfomation");
            break;
        case eInternalData_SurvivalInfo:
            records.emplace_back("suviverinfo");
            break;
        case eInternalData_CampaignInfo:
            records.emplace_back("campaigninfo");
            break;
        default:
            break;  // the others write their records only when something changes
        }
    }
    return records;
}

// The maker is read once, here, so one set later does not change a pool that already exists.
InternalDataPool::InternalDataPool() : InternalDataPool(gameSetupMaker ? gameSetupMaker() : Setup{}) {}

gfx::RefPtr<InternalDataPool> InternalDataPool::create(Setup setup)
{
    return gfx::RefPtr<InternalDataPool>::adopt(new InternalDataPool(std::move(setup)));
}

InternalDataPool::InternalDataPool(Setup setup)
    : clock(setup.clock ? std::move(setup.clock) : std::make_unique<GameClock>()),
      random(std::move(setup.random)),
      saveFile(std::move(setup.saveFile)),
      output(setup.output ? std::move(setup.output) : std::make_unique<GamePoolsOutput>()),
      tableIDs(std::move(setup.tables)),
      makeTable(setup.makeTable ? std::move(setup.makeTable) : TableMaker(&InternalDataPool::createGameData))
{
    // Only a generator made here is seeded, from the pool's own clock; one handed in through the
    // setup keeps the sequence it came with.
    if (random == nullptr) {
        random = std::make_unique<GameRandom>();
        random->seed(static_cast<long>(clock->now()));
    }
    // Must come before the save file is made, which needs writablePath.
    readEngine();
    if (saveFile == nullptr) {
        saveFile = std::make_unique<SaveFile>(writablePath, kSaveFileName);
    }
    if (setup.requiredRecords) {
        saveFile->setRequiredRecords(std::move(*setup.requiredRecords));
    } else if (!setup.makeTable) {
        saveFile->setRequiredRecords(firstStartRecords(tableIDs));
    }
    addDataMessageMakers();
    // Folders, texts and save records have to be in place before the next call, whose tables read
    // them while loading.
    initResoucreFolder();
    initInfoSourcePoolProcess();
}

InternalDataPool::~InternalDataPool()
{
    destroyInfoSourcePoolProcess();
}

void InternalDataPool::readEngine()
{
    gfx::Director* director = gfx::Director::getInstance();
    windowWidth = static_cast<int>(director->getWinSize().width);
    windowHeight = static_cast<int>(director->getWinSize().height);
    frameWidth = static_cast<int>(director->getFrameSize().width);
    frameHeight = static_cast<int>(director->getFrameSize().height);
    gfx::Services* services = director->getServices();
    // Leaving here keeps both paths empty, the language at 0 and the audio null. The pool then
    // starts with the English folder and ends up with NoWritableFolder as its save problem.
    if (services == nullptr || services->fileUtils == nullptr) {
        logDataError("no file services installed; the data pool has no folders");
        return;
    }
    resourcePath = services->fileUtils->fullPathForFilename("");
    // Without a writable folder nothing is written anywhere, never into the working folder.
    writablePath = services->fileUtils->hasWritablePath() ? services->fileUtils->getWritablePath() + "puzzle/" : "";
    if (services->device != nullptr) {
        language = static_cast<int>(services->device->getLanguage());
    }
    // A borrowed pointer: the services keep ownership of the audio.
    audio = services->audio.get();
}

void InternalDataPool::initResoucreFolder()
{
    // Any language without a folder of its own becomes 0 here, so later readers of the language
    // see only 7, 8 or 0.
    switch (language) {
    case 7:
        languageFolder = "kor/";
        break;
    case 8:
        languageFolder = "jpn/";
        break;
    default:
        languageFolder = "eng/";
        language = 0;
        break;
    }

    gfx::Director* director = gfx::Director::getInstance();
    // The width of 320 itself still counts as small: 320 gives "iphonehd" at scale 1, 321 gives
    // "ipad" at scale 2.
    if (frameWidth > 320) {
        director->setContentScaleFactor(2.0f);
        resolutionFolder = "ipad";
    } else {
        director->setContentScaleFactor(1.0f);
        resolutionFolder = "iphonehd";
    }
    if (gfx::Services* services = director->getServices(); services != nullptr && services->fileUtils != nullptr) {
        // The paths are added before the slash is appended to resolutionFolder below, since
        // addSearchPathOnce puts its own slash at the end. For Korean on a wide frame they are
        // "ipad", "kor/ipad" and "sound".
        for (const std::string& path : {resolutionFolder, languageFolder + resolutionFolder, std::string("sound")}) {
            addSearchPathOnce(*services->fileUtils, path);
        }
    }
    resolutionFolder += "/";

    localDatas.allDeleteData();
    const std::string packagedTexts = resourcePath + languageFolder + kLocalizedFileName;
    if (loadLocalData(packagedTexts) != XMLParser::LoadResult::Loaded) {
        logDataError("the localized texts %s cannot be read or do not parse; screens show no texts",
                     packagedTexts.c_str());
    }
    // The copy is optional, so only one that is found but does not parse is logged, whereas the
    // packaged file above must load.
    if (!writablePath.empty()) {
        const std::string copiedTexts = writablePath + languageFolder + kLocalizedFileName;
        if (loadLocalData(copiedTexts) == XMLParser::LoadResult::Unparseable) {
            logDataError("the localized texts %s cannot be read or do not parse; they are left out",
                         copiedTexts.c_str());
        }
    }
    loadClientSaveData();
}

void InternalDataPool::initInfoSourcePoolProcess()
{
    // The outer folder is made first because the language folder lies inside it. An empty path is
    // caught before makeFolder is tried.
    const bool folderMade = !writablePath.empty() && makeFolder(writablePath);
    if (folderMade) {
        makeFolder(writablePath + languageFolder);
    }
    // Runs after the save file was loaded, so a missing folder replaces an Unreadable problem
    // noted there. The tables are still created and loaded below.
    if (!folderMade || saveLoadOutcome == SaveFile::LoadOutcome::NoFolder) {
        saveProblem = SaveProblem::NoWritableFolder;
        logDataError("no writable folder%s%s: the game plays on without saving", writablePath.empty() ? "" : " ",
                     writablePath.c_str());
    }
    // The packaged texts win over the writable copy; entries only the copy has stay.
    loadLocalData(resourcePath + languageFolder + kLocalizedFileName);
    if (const XMLColum* iso = getLocalColum("ISO")) {
        countryCode = iso->getValue();
    }

    for (int tableID : tableIDs) {
        // An id the maker does not know gives null and is skipped. The table gets its pool before
        // it is attached, so getDataPool() already works inside loadGameData.
        if (GameDataObserve* table = makeTable(tableID)) {
            table->setDataPool(this);
            attachObserve(tableID, table);
        }
    }
    // Every record the tables create or correct while loading goes into one write.
    beginSaveBurst();
    // All tables are attached before the first one loads, so a table may look up another while
    // loading, though that one may not have loaded yet. The cast relies on every observer of this
    // pool being a GameDataObserve.
    for (auto& [tableID, observe] : *this) {
        static_cast<GameDataObserve*>(observe)->loadGameData(this);
    }
    // Also writes out a restored backup, since loading it left saveDirty set even if no table
    // changed a record.
    endSaveBurst();
}

// The tables write their records while they still exist, and the file is written before they are
// deleted. Swapping the two halves would lose whatever the tables had not yet stored.
void InternalDataPool::destroyInfoSourcePoolProcess()
{
    beginSaveBurst();
    for (auto& [tableID, observe] : *this) {
        static_cast<GameDataObserve*>(observe)->saveGameData(this);
    }
    endSaveBurst();
    CriticalBlock guard(this);
    allDeleteData();
}

// Forwarding copies a message by its kind, and a kind without a maker is logged and dropped there.
// A new data message that may be forwarded therefore needs its maker registered, or only the
// tables will see it.
void InternalDataPool::addDataMessageMakers()
{
    SubjectInfoPool* messages = SubjectInfoPool::getPointer();
    if (messages == nullptr) {
        return;
    }
    messages->addSubjectInfoMaker(SI_SoundInfo::kKind, &SubjectInfoPool::makeSubjectInfo<SI_SoundInfo>);
    messages->addSubjectInfoMaker(SI_SoundBGM::kKind, &SubjectInfoPool::makeSubjectInfo<SI_SoundBGM>);
    messages->addSubjectInfoMaker(SI_SoundEffect::kKind, &SubjectInfoPool::makeSubjectInfo<SI_SoundEffect>);
    messages->addSubjectInfoMaker(SI_ItemSellInfo::kKind, &SubjectInfoPool::makeSubjectInfo<SI_ItemSellInfo>);
    messages->addSubjectInfoMaker(SI_ItemEquipInfo::kKind, &SubjectInfoPool::makeSubjectInfo<SI_ItemEquipInfo>);
    messages->addSubjectInfoMaker(SI_ItemUnEquipInfo::kKind, &SubjectInfoPool::makeSubjectInfo<SI_ItemUnEquipInfo>);
    messages->addSubjectInfoMaker(SI_QuestSourceInfo::kKind, &SubjectInfoPool::makeSubjectInfo<SI_QuestSourceInfo>);
}

GameDataObserve* InternalDataPool::createGameData(int tableID)
{
    // A new table needs its case here and its id in allTables(), or a default setup will not
    // create it. Id 4, the arcade table, has no case and gives null.
    switch (tableID) {
    case eInternalData_GameInfomation:
        return new GameInfomation;
    case eInternalData_CharacterInfo:
        return new CharacterInfo;
    case eInternalData_SoundInfo:
        return new SoundInfo;
    case eInternalData_SurvivalInfo:
        return new SurvivalInfo;
    case eInternalData_CampaignInfo:
        return new CampaignInfo;
    case eInternalData_MultiPlayInfo:
        return new MultiPlayInfo;
    case eInternalData_ItemInfo:
        return new ItemInfo;
    case eInternalData_SlotInfo:
        return new SlotInfo;
    case eInternalData_QuestInfo:
        return new QuestInfo;
    default:
        return nullptr;
    }
}

XMLParser::LoadResult InternalDataPool::loadLocalData(const std::string& path)
{
    XMLParser document;
    const XMLParser::LoadResult result = document.loadFile(path);
    // Records are taken whatever the result, so the caller must check it to know whether the file
    // was whole.
    takeRecords(document, localDatas);
    return result;
}

void InternalDataPool::loadClientSaveData()
{
    XMLParser document;
    saveLoadOutcome = saveFile->load(document);
    if (saveLoadOutcome == SaveFile::LoadOutcome::Unreadable) {
        saveProblem = SaveProblem::Unreadable;
    }
    takeRecords(document, saveDatas);
    // The file of a restored backup is written again at once, so the next start reads it.
    if (saveLoadOutcome == SaveFile::LoadOutcome::RestoredBackup) {
        // Only marks the records here; the file is written when the burst around the loading of
        // the tables closes.
        saveDirty = true;
    }
}

// The save record wins over a text of the same name, so a name used in both hides the text.
// localizedText looks in localDatas alone for that reason.
XMLColum* InternalDataPool::getLocalColum(const std::string& name) const
{
    if (XMLColum* record = saveDatas.getData(name)) {
        return record;
    }
    return localDatas.getData(name);
}

bool InternalDataPool::sendTableCode(int tableID, int code, int owner)
{
    InternalDataPool* pool = vObject.load();
    SubjectInfoPool* messages = SubjectInfoPool::getPointer();
    if (pool == nullptr || messages == nullptr) {
        return false;
    }
    auto* message = messageCast<SI_Message>(messages->createRegistrySubjectInfo(SI_Message::kKind, owner));
    message->code = code;
    // The table id becomes the message's address, so only the observer under that id is meant to
    // receive the code.
    message->addObserveID(tableID);
    return SubjectInfoPool::postSubjectInfo(pool, message);
}

std::string InternalDataPool::localizedText(const std::string& key)
{
    const InternalDataPool* pool = vObject.load();
    const XMLColum* text = pool != nullptr ? pool->localDatas.getData(key) : nullptr;
    return text != nullptr ? text->getValue() : std::string();
}

XMLColum* InternalDataPool::getSaveRecord(const std::string& name)
{
    return makeRecord(name);
}

// The record made here belongs to saveDatas, and callers get a pointer they must not delete.
// Making one does not mark the save dirty; that is left to the caller.
XMLColum* InternalDataPool::makeRecord(const std::string& key)
{
    if (XMLColum* record = saveDatas.getData(key)) {
        return record;
    }
    auto* record = new XMLColum(nullptr);
    record->setName(key);
    return saveDatas.insertData(key, record);
}

// Outside a burst each call writes the whole file: three values set in a row cost three writes,
// but one between beginSaveBurst and endSaveBurst.
void InternalDataPool::setLocalData(const std::string& key, const std::string& value)
{
    makeRecord(key)->setValue(value);
    recordChanged();
}

// Without this overload a string literal would pick the bool one, because C++ prefers the built-in
// pointer to bool conversion over building a std::string.
void InternalDataPool::setLocalData(const std::string& key, const char* value)
{
    makeRecord(key)->setValue(value);
    recordChanged();
}

void InternalDataPool::setLocalData(const std::string& key, float value)
{
    makeRecord(key)->setValue(value);
    recordChanged();
}

void InternalDataPool::setLocalData(const std::string& key, int value)
{
    makeRecord(key)->setValue(value);
    recordChanged();
}

void InternalDataPool::setLocalData(const std::string& key, bool value)
{
    makeRecord(key)->setValue(value);
    recordChanged();
}

void InternalDataPool::setLocalData(const std::string& key, const std::string& attribute, const std::string& value)
{
    makeRecord(key)->setAttributeValue(attribute, value);
    recordChanged();
}

void InternalDataPool::setLocalData(const std::string& key, const std::string& attribute, const char* value)
{
    makeRecord(key)->setAttributeValue(attribute, value);
    recordChanged();
}

void InternalDataPool::setLocalData(const std::string& key, const std::string& attribute, float value)
{
    makeRecord(key)->setAttributeValue(attribute, value);
    recordChanged();
}

void InternalDataPool::setLocalData(const std::string& key, const std::string& attribute, int value)
{
    makeRecord(key)->setAttributeValue(attribute, value);
    recordChanged();
}

void InternalDataPool::setLocalData(const std::string& key, const std::string& attribute, bool value)
{
    makeRecord(key)->setAttributeValue(attribute, value);
    recordChanged();
}

// The mark is set before the write is tried, so a failed or postponed write leaves it standing and
// a later save picks the change up.
void InternalDataPool::recordChanged()
{
    saveDirty = true;
    if (saveBurstDepth == 0) {
        writeSaveFile();
    }
}

bool InternalDataPool::saveData()
{
    // Marked even if nothing was reported, because values changed directly on a getSaveRecord
    // pointer do not pass through recordChanged.
    saveDirty = true;
    // True inside a burst means only that the write is postponed; its outcome comes from the
    // endSaveBurst that closes the outermost burst.
    return saveBurstDepth > 0 || writeSaveFile();
}

// The burst is needed because tables store their values through setLocalData, which would
// otherwise write the file at every value.
void InternalDataPool::saveObserve()
{
    beginSaveBurst();
    for (auto& [tableID, observe] : *this) {
        static_cast<GameDataObserve*>(observe)->saveGameData(this);
    }
    endSaveBurst();
}

void InternalDataPool::beginSaveBurst()
{
    ++saveBurstDepth;
}

bool InternalDataPool::endSaveBurst()
{
    // Closing an inner burst takes the depth from 2 to 1 and returns true without writing; the
    // outer one takes it from 1 to 0 and goes on. A close with none open leaves the depth at 0, so
    // it cannot turn negative, and writes only if records are dirty.
    if (saveBurstDepth > 0 && --saveBurstDepth > 0) {
        return true;
    }
    return !saveDirty || writeSaveFile();
}

std::string InternalDataPool::takeSaveProblemText()
{
    if (saveProblem == SaveProblem::None || saveProblemTold) {
        return {};
    }
    // Set before the text is looked up, so a language without that text still uses up the one
    // telling and returns an empty string.
    saveProblemTold = true;
    const XMLColum* text =
        localDatas.getData(saveProblem == SaveProblem::NoWritableFolder ? kNoFolderTextKey : kUnreadableTextKey);
    return text != nullptr ? text->getValue() : std::string();
}

// Builds a temporary document from a declaration and the records of saveDatas, prints it and hands
// the text to the save file. The records are only lent to the document. With a save problem it
// stops first, which keeps a save that could not be read from being overwritten.
bool InternalDataPool::writeSaveFile()
{
    // A run that cannot save said so once when it found out; its records stay unsaved.
    if (saveProblem != SaveProblem::None) {
        return false;
    }
    XMLParser document;
    auto* declaration = new XMLColum(nullptr);
    declaration->setKind(XMLColum::KIND_DECLARATION);
    declaration->setAttributeValue("version", "1.0");
    declaration->setAttributeValue("encoding", "utf-8");
    declaration->setAttributeValue("standalone", "");
    document.insertData(declaration);
    for (auto& [name, record] : saveDatas) {
        document.insertData(record);
    }
    const std::string text = document.print();
    // The records stay the map's: only the declaration belongs to the document.
    while (document.size() > 1) {
        document.deleteContain(static_cast<int>(document.size()) - 1);
    }

    // On failure saveDirty stays set, so the next change or burst end tries again with all
    // records. The log line appears once until a write succeeds, which arms it again below.
    if (!saveFile->write(text)) {
        if (!saveFailureLogged) {
            logDataError("the save file %s could not be written; it is written again at the next change",
                         saveFile->getPath().c_str());
            saveFailureLogged = true;
        }
        return false;
    }
    saveDirty = false;
    saveFailureLogged = false;
    return true;
}

GameDataObserve* InternalDataPool::getGameData(int tableID)
{
    // The cast gives null when the observer found under the id is null or not a GameDataObserve.
    return dynamic_cast<GameDataObserve*>(getObserve(tableID));
}

GameInfomation* InternalDataPool::getGameInfomation()
{
    // Checks the type as well as the id, so a pool whose maker puts another kind of table under id
    // 1 gets null here.
    return dynamic_cast<GameInfomation*>(getGameData(eInternalData_GameInfomation));
}

void InternalDataPool::threadProcessUpdate(float dt)
{
    // This burst covers the updates only and closes before the messages, each of which gets its
    // own in processSubject. A frame in which the updates and two messages all change records
    // writes the file three times.
    beginSaveBurst();
    updateObserves(dt);
    endSaveBurst();
    processSubjectInfo(dt);
}

void InternalDataPool::processSubject(SubjectInfo* info)
{
    beginSaveBurst();
    GfxSubjectProcess::processSubject(info);
    // Closed before the forwarding below, so the changes are already on their way to the file when
    // the other pools get the answer, unless an outer burst is still open.
    endSaveBurst();

    // The command processes and the scenes see the filled message too, each in a copy of its own.
    auto* data = messageAs<SI_InternalData>(info);
    // Read only after the tables have handled the message, so the copies carry their answer.
    // Messages that are not SI_InternalData give null and are not forwarded.
    if (data != nullptr && data->forward) {
        output->postForwarded(*data);
    }
}

long InternalDataPool::drawRandom()
{
    if (InternalDataPool* pool = vObject.load()) {
        return pool->getRandom().next();
    }
    // Shares its state with GameRandom, so a seed set through that class still governs the draws
    // made here.
    return lrand48();
}

} // namespace qv
