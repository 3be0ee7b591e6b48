#pragma once

#include "assets/network_service.h"
#include "avatar/profile/init_characer.h"

namespace Zandory {

/// Turns the older profile into "Character.json", with the server's help for all but the built-in items. The old file
/// goes only once the new one is written and every bundle it names is there. An answer that is no list of items is a
/// failed attempt; an empty list is a success that keeps the built-in items alone. A "Character.json" that no attempt
/// wrote is the user's own save, and is never replaced: an attempt that finds one, when it starts or when it is about
/// to write, converts nothing and brings the bundles of the user's profile. The host hears the outcome through
/// `initInitCharacer`.
class OldJsonToNewJson final : public Component {
 public:
  Ref<InitCharacer> initInitCharacer;

  /// Host message.
  void MyOldJsonToNewJson();

  /// A colour component from 0 to 255 as one from 0 to 1. Throws `JsonError` for a text that is no number.
  static std::string RGBChangeToNewRGB(std::string_view text);
  /// Has no effect: the adoption reports to the host.
  void newJsonSaveOkToNative() const {}

 private:
  void awake() override;

  void convert(const JsonValue& profile);
  void convert_feature(const JsonValue& feature);
  /// "TOP#BOTTOM#SHOES,OTHER,OTHER"
  std::string request_name() const;
  void RequestSucces(const ResultMap& reply);
  void RequestFail(const TextMap& failure);
  void save_and_adopt();
  /// Brings the bundles that the profile names, and then lets the old file go.
  void adopt(const std::string& profile);
  void give_up() const { initInitCharacer->SendJson(""); }

  TextMap newDictionary;
  /// The old bundle names that the server must resolve, by item key.
  TextMap needRequesDictionary;
  /// Attempts left. Once they are used up, each message gets one.
  int requestCount = 3;
  std::string oldJsonPath;
  std::string sexStr;
};

}  // namespace Zandory
