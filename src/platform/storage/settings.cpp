/*
 * Keeps the settings in a map and mirrors them in an SQLite table. `open` fills the map once;
 * after that reads touch only memory, while `set` and `remove` note the changed keys in
 * `unsaved_`. `save` writes those keys in one transaction and forgets them only after the commit.
 * Without a usable database `database_` stays null, and the map alone carries on.
 */
#include "platform/storage/settings.h"

#include <sqlite3.h>

#include <filesystem>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/core/log.h"

namespace Zandory {
namespace {

// Copies message and code at once, since the next call on the connection may replace them.
struct DatabaseError : std::runtime_error {
  explicit DatabaseError(sqlite3* connection)
      : std::runtime_error(sqlite3_errmsg(connection)), code(sqlite3_errcode(connection)) {}

  /// A plain SQLITE_ERROR from our fixed statements means a table of another shape.
  bool damaged() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

  int code;
};

}  // namespace

class Settings::Database {
 public:
  using Row = std::vector<Value>;

  explicit Database(const std::string& file) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    // SQLite usually hands back a connection even when opening fails, and it must be closed too,
    // so it gets its owner before the result is checked.
    connection_.reset(connection);
    if (result != SQLITE_OK) throw DatabaseError(connection);
    // With a write-ahead log a commit needs no wait for the disk, and a crash still leaves a whole store.
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = NORMAL");
    run("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
  }

  // Runs one statement to its end and returns all its rows, so a failure halfway hands the caller
  // none. A step result other than a row or the end, such as SQLITE_BUSY, throws.
  std::vector<Row> run(const char* sql, std::initializer_list<Value> arguments = {}) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr) != SQLITE_OK) fail();
    // Finalizes on every way out; `sqlite3_close` refuses a connection that still has open
    // statements.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);

    for (int index = 1; const Value& argument : arguments) bind(statement, index++, argument);
    std::vector<Row> rows;
    for (int step; (step = sqlite3_step(statement)) != SQLITE_DONE;) {
      if (step != SQLITE_ROW) fail();
      Row& row = rows.emplace_back();
      for (int index = 0; index < sqlite3_column_count(statement); ++index) row.push_back(column(statement, index));
    }
    return rows;
  }

  // Bypasses `run`, which would throw inside the handler of `save` when there is no transaction to
  // end, as after a failed BEGIN.
  void roll_back() { sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

 private:
  static void bind(sqlite3_stmt* statement, int index, const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
      // SQLITE_STATIC makes no copy: the text must outlive the stepping, which the caller's
      // argument list does.
      sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    } else {
      sqlite3_bind_int(statement, index, std::get<int>(value));
    }
  }

  static Value column(sqlite3_stmt* statement, int index) {
    if (sqlite3_column_type(statement, index) == SQLITE_INTEGER) return sqlite3_column_int(statement, index);
    // The text is fetched before its length, because fetching may convert the value and change the
    // byte count. NULL becomes an empty text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    return text ? std::string(text, sqlite3_column_bytes(statement, index)) : std::string();
  }

  [[noreturn]] void fail() const { throw DatabaseError(connection_.get()); }

  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection_{nullptr, sqlite3_close};
};

Settings::Settings() = default;
Settings::~Settings() = default;

void Settings::open(const std::string& file) {
  try {
    try {
      load(file);
    } catch (const DatabaseError& error) {
      if (!error.damaged()) throw;
      // The failed `load` has already destroyed its `Database`, so the connection is closed before
      // the file moves. If the rename or the second `load` throws, the outer handler takes over.
      std::filesystem::rename(file, file + ".damaged");
      load(file);
      log_fault("The settings file {} was damaged ({}): it is set aside and starts empty", file, error.what());
    }
  } catch (const std::exception& error) {
    log_fault("The settings file {} cannot be used ({}): settings will not be kept", file, error.what());
  }
}

void Settings::load(const std::string& file) {
  // A folder that cannot be made shows as a file that cannot be opened.
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);

  auto database = std::make_unique<Database>(file);
  for (Database::Row& row : database->run("SELECT CAST(key AS TEXT), value FROM settings")) {
    values_[std::get<std::string>(row[0])] = std::move(row[1]);
  }
  // Handed over last, so `save` only ever sees a database that was read in full.
  database_ = std::move(database);
}

void Settings::set(const std::string& key, Value value) {
  const auto found = values_.find(key);
  // An equal value costs no write. The kind counts as well: 1 and "1" differ.
  if (found != values_.end() && found->second == value) return;
  values_[key] = std::move(value);
  unsaved_.insert(key);
}

void Settings::remove(const std::string& key) {
  if (values_.erase(key) > 0) unsaved_.insert(key);
}

void Settings::save() {
  // With no change pending, a call does no disk work.
  if (!database_ || unsaved_.empty()) return;
  try {
    // Takes the write lock at the start, so another writer shows before any row is changed.
    database_->run("BEGIN IMMEDIATE");
    for (const std::string& key : unsaved_) {
      if (has(key)) {
        database_->run("INSERT OR REPLACE INTO settings VALUES (?, ?)", {key, values_.at(key)});
      } else {
        // The key was noted by `remove`. One that was set and removed between two saves has no
        // row, and the statement then does nothing.
        database_->run("DELETE FROM settings WHERE key = ?", {key});
      }
    }
    database_->run("COMMIT");
    unsaved_.clear();
    failing_ = false;
  } catch (const DatabaseError& error) {
    database_->roll_back();
    // `unsaved_` still holds its keys, so the next call tries them again. Only the first failure
    // in a row is logged; a successful save rearms this.
    if (!std::exchange(failing_, true)) log_fault("The settings could not be saved: {}", error.what());
  }
}

}  // namespace Zandory
