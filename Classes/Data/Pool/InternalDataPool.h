#pragma once

#include "Data/Pool/DataMessageOutput.h"
#include "Data/Pool/GameClock.h"
#include "Data/Pool/GameDataObserve.h"
#include "Data/Pool/GameRandom.h"
#include "Data/Pool/SaveFile.h"
#include "Data/Xml/XMLParser.h"
#include "Data/Xml/XMLColum.h"
#include "Engine/Base/RefPtr.h"
#include "Kernel/GfxSubjectProcess.h"
#include "Kernel/MapWrap.h"
#include "Kernel/Register.h"
#include "Kernel/RegistryCallFunctoion.h"
#include "Kernel/Singleton.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace gfx {
class AudioEngine;
}

namespace qv {

class GameInfomation;

// The owner of all game data: the language and resolution folders, the localized texts, the
// player's save records and the data tables, which it creates, loads and keeps as its observers
// under their table ids. Once per frame it updates the tables (the heart timer) and hands them
// the data messages posted to it. The game's instance is the singleton made at launch; tests and
// benches make their own over their own folders. An engine object: it ends when its last
// reference goes.
//
// The save file is rewritten whenever a record changes, but a burst of changes (one message, the
// background save, shutdown) is written once, when the burst ends.
class InternalDataPool : public RegistryCallFunctoion,
                         public Register,
                         public Singleton<InternalDataPool>,
                         public GfxSubjectProcess {
public:
    // Makes the table of an id, or null for an id it does not know.
    using TableMaker = std::function<GameDataObserve*(int tableID)>;
    // What a pool runs with besides the engine's files, device and audio. Anything left empty is
    // the game's own: the real clock, a generator seeded from it, the save file in the writable
    // data folder, posting to the command and scene pools, and the game's nine tables.
    struct Setup {
        std::unique_ptr<GameClock> clock;
        std::unique_ptr<GameRandom> random;
        std::unique_ptr<SaveFile> saveFile;
        std::unique_ptr<DataMessageOutput> output;  // the game's: GamePoolsOutput
        std::vector<int> tables = allTables();
        TableMaker makeTable;  // tests make tables of their own
        // The records a save must hold to count as good. Unset: those the game's tables write
        // on the first start, when the tables are the game's; none otherwise.
        std::optional<std::vector<std::string>> requiredRecords;
    };
    // Why this run does not save, if it does not.
    enum class SaveProblem {
        None,
        NoWritableFolder,  // the device gives no folder the game may write to
        Unreadable,        // the save is there but cannot be read; it is left untouched
    };
    // The tables the game creates, in creation order (the arcade table is not among them).
    static std::vector<int> allTables();
    // The save records the game's tables of `tables` write on the first start: every save the
    // game has written holds them.
    static std::vector<std::string> firstStartRecords(const std::vector<int>& tables);

    static constexpr const char* kSaveFileName = "clientSaveData.sm";
    static constexpr const char* kLocalizedFileName = "localizedData.sm";
    // The localized texts that tell the player why progress is not being saved.
    static constexpr const char* kNoFolderTextKey = "MSG_NOSAVE_FOLDER";
    static constexpr const char* kUnreadableTextKey = "MSG_NOSAVE_UNREADABLE";

    // A pool that is not the game's singleton (tests, benches): built and loaded at once.
    static gfx::RefPtr<InternalDataPool> create(Setup setup);
    // What the game's own pool (the singleton made at launch) is built with: the headless host
    // gives a fixed clock and a seeded generator this way before it launches the game. Null (the
    // default): the real clock and a time seed.
    using GameSetupMaker = std::function<Setup()>;
    static void setGameSetupMaker(GameSetupMaker maker) { gameSetupMaker = std::move(maker); }

    virtual void initResoucreFolder();
    virtual void initInfoSourcePoolProcess();
    // Saves every table once and deletes the tables (run by the destructor).
    virtual void destroyInfoSourcePoolProcess();

    // --- Records and texts ------------------------------------------------------------------
    // The save record `name` if there is one, else the localized entry, else null.
    XMLColum* getLocalColum(const std::string& name) const;
    // The text `key` of the language's localized texts ("MSG_4"); empty when the texts have none
    // or the game's pool is not running. Save records never stand in for a text.
    static std::string localizedText(const std::string& key);
    // The save record `name` (created empty if missing); for tables that change several values
    // before one save.
    XMLColum* getSaveRecord(const std::string& name);
    // The save record `name`, or null when the save has none.
    XMLColum* findSaveRecord(const std::string& name) const { return saveDatas.getData(name); }
    // Sets the text of the save record `key` (created if missing), then saves.
    void setLocalData(const std::string& key, const std::string& value);
    void setLocalData(const std::string& key, const char* value);
    void setLocalData(const std::string& key, float value);
    void setLocalData(const std::string& key, int value);
    void setLocalData(const std::string& key, bool value);
    // Sets one attribute of the save record `key` (created if missing), then saves.
    void setLocalData(const std::string& key, const std::string& attribute, const std::string& value);
    void setLocalData(const std::string& key, const std::string& attribute, const char* value);
    void setLocalData(const std::string& key, const std::string& attribute, float value);
    void setLocalData(const std::string& key, const std::string& attribute, int value);
    void setLocalData(const std::string& key, const std::string& attribute, bool value);

    // Writes the save file now, or at the end of the burst when one is open. False when the file
    // could not be written; the records stay marked unsaved and the next save writes them all.
    bool saveData();
    // Asks every table to save, as one write (going to the background).
    void saveObserve();
    // Opens and closes a burst of record changes; the outermost close writes the file once, if
    // anything changed. Bursts nest.
    void beginSaveBurst();
    bool endSaveBurst();
    // Whether records changed since the last successful write.
    bool isSaveDirty() const { return saveDirty; }

    // --- Tables and messages ----------------------------------------------------------------
    GameDataObserve* getGameData(int tableID);
    // Posts a plain code (an SI_Message) for the table `tableID` of the game's pool, from the
    // sender registered as `owner`; false when the pool is not running.
    static bool sendTableCode(int tableID, int code, int owner);
    // The player record (table 1), or null when the pool has none.
    GameInfomation* getGameInfomation();
    // The frame's work: every table's update (the heart timer), then one message pass.
    void threadProcessUpdate(float dt) override;
    // Hands a message to the tables, as one burst of saves; then, when it asks to be forwarded, a
    // copy of the answer goes to the command pool and one to the scene pool.
    void processSubject(SubjectInfo* info) override;
    DataMessageOutput& getOutput() { return *output; }

    // --- Folders, device and seams ----------------------------------------------------------
    // The resource root followed by the language folder: where the data files are.
    std::string getResourcePathWithNationFolder() const { return resourcePath + languageFolder; }
    const std::string& getResourcePath() const { return resourcePath; }
    // The engine's writable folder followed by "puzzle/": where the save file is; "" when the
    // run has no writable folder.
    const std::string& getWritablePath() const { return writablePath; }
    // "ipad/" or "iphonehd/".
    const std::string& getResolutionFolder() const { return resolutionFolder; }
    // "eng/", "kor/" or "jpn/".
    const std::string& getLanguageFolder() const { return languageFolder; }
    // 7 Korean, 8 Japanese, 0 anything else.
    int getLanguage() const { return language; }
    const std::string& getCountryCode() const { return countryCode; }
    const std::string& getDefaultFontName() const { return defaultFontName; }
    int getWindowWidth() const { return windowWidth; }
    int getWindowHeight() const { return windowHeight; }
    int getFrameWidth() const { return frameWidth; }
    int getFrameHeight() const { return frameHeight; }
    // The engine's audio, or null when none is installed.
    gfx::AudioEngine* getAudio() const { return audio; }
    GameClock& getClock() { return *clock; }
    GameRandom& getRandom() { return *random; }
    // The next number of the game's random sequence while a data pool runs, else of the C
    // library's, which the game's sequence draws from: for the board, the fighters and the
    // avatars, whose draws must replay under a fixed seed.
    static long drawRandom();
    SaveFile& getSaveFile() { return *saveFile; }
    // What the last load found of the save file.
    SaveFile::LoadOutcome getSaveLoadOutcome() const { return saveLoadOutcome; }
    // Why this run plays on without saving, or None. Said once in the log when found.
    SaveProblem getSaveProblem() const { return saveProblem; }
    // The localized text that tells the player about the save problem ("" when there is none);
    // the first call after the problem is found returns it, later calls "", so the player is
    // told once a run.
    std::string takeSaveProblemText();

    // The game's table of `tableID`, or null for an id the game does not create.
    static GameDataObserve* createGameData(int tableID);

protected:
    explicit InternalDataPool(Setup setup);
    ~InternalDataPool() override;

    // Top-level elements of a text file into the localized texts, replacing entries of the same
    // name; how the file was found.
    XMLParser::LoadResult loadLocalData(const std::string& path);
    void loadClientSaveData();

private:
    friend class Singleton<InternalDataPool>;
    InternalDataPool();

    void readEngine();
    // The message pool makes the data messages by kind (a forwarded message is copied that way).
    static void addDataMessageMakers();
    XMLColum* makeRecord(const std::string& key);
    // Marks the records changed and writes them unless a burst is open.
    void recordChanged();
    bool writeSaveFile();

    std::string resourcePath;
    std::string writablePath;
    std::string resolutionFolder;
    std::string languageFolder;
    int windowWidth = 0;
    int windowHeight = 0;
    int frameWidth = 0;
    int frameHeight = 0;
    std::string defaultFontName = "Arial";
    MapWrap<std::string, XMLColum> localDatas;   // localized texts by key
    MapWrap<std::string, XMLColum> saveDatas;    // save records by name, written in this order
    std::string countryCode;
    int saveBurstDepth = 0;                      // open bursts; the file is written when it returns to 0
    bool saveDirty = false;                      // records changed since the last good write
    bool saveFailureLogged = false;              // one line per run of failed writes
    int language = 0;

    gfx::AudioEngine* audio = nullptr;
    std::unique_ptr<GameClock> clock;
    std::unique_ptr<GameRandom> random;
    std::unique_ptr<SaveFile> saveFile;
    std::unique_ptr<DataMessageOutput> output;
    std::vector<int> tableIDs;
    TableMaker makeTable;
    inline static GameSetupMaker gameSetupMaker;  // main thread, before launch
    SaveFile::LoadOutcome saveLoadOutcome = SaveFile::LoadOutcome::FirstStart;
    SaveProblem saveProblem = SaveProblem::None;
    bool saveProblemTold = false;
};

} // namespace qv
