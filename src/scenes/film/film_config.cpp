/*
 * Reads film roles and the avatars of each role from JSON files into two maps, and finds entries
 * in them again. Both loaders share one reader that turns a missing file or bad JSON into an empty
 * optional, so a map changes only after the whole file has been parsed. Lookups give pointers into
 * the maps, which hold only as long as the entry does.
 */
#include "scenes/film/film_config.h"

#include "framework/file_utility.h"
#include "framework/json.h"
#include "platform/core/log.h"

namespace Zandory {
namespace {

template <class Record>
std::optional<Record> read_config(std::string_view operation, const std::string& jsonPath) {
  if (!CommonUtils::FileUtility::Exists(jsonPath)) {
    log_error("FilmConfig::{0} jsonPath => {1} not exist", operation, jsonPath);
    return std::nullopt;
  }
  try {
    return QFrame::Json::ToObject<Record>(CommonUtils::FileUtility::ReadText(jsonPath));
  } catch (const JsonError& error) {
    log_fault("FilmConfig::{0} cannot read {1}: {2}", operation, jsonPath, error.what());
    return std::nullopt;
  }
}

const auto* find_in(const auto& map, const auto& key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

}  // namespace

void FilmConfig::LoadFilmCharacterConfig(const std::string& jsonPath) {
  // A successful load replaces the whole map, so role pointers fetched before it must not be used
  // afterwards.
  if (auto roles = read_config<Roles>("LoadFilmCharacterConfig", jsonPath)) _filmCharacterConfigDic = std::move(*roles);
}

const FilmConfig::FilmCharacterConfig* FilmConfig::GetFilmCharacterConfig(const std::string& key) const {
  return find_in(_filmCharacterConfigDic, key);
}

const FilmConfig::CharacterInfoConfig* FilmConfig::AddCharacterInfoConfig(int charaIndex, const std::string& jsonPath) {
  auto avatars = read_config<CharacterInfoConfig>("LoadCharacterInfoConfig", jsonPath);
  if (!avatars) return nullptr;
  // The file is read before the index is checked: a taken index throws only if the file could be
  // read, otherwise the result is null.
  const auto [entry, added] = _characterInfoConfigDic.try_emplace(charaIndex, std::move(*avatars));
  if (!added) throw std::invalid_argument(fmt::format("role {} has its avatars already", charaIndex));
  return &entry->second;
}

const FilmConfig::CharacterInfoConfig* FilmConfig::GetCharacterInfoConfig(int charaIndex) const {
  return find_in(_characterInfoConfigDic, charaIndex);
}

}  // namespace Zandory
