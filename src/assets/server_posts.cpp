#include "assets/character_profile.h"
#include "assets/request_context.h"
#include "shell/help.h"

namespace Zandory::NetworkService {
namespace {

using ZandoryInterface::ERRORMESSAGE;
using ZandoryInterface::largest_reply;

void AddFieldToRequest(const TextMap& requestDic, Form& request) {
  for (const auto& [key, value] : requestDic) {
    log_info("Key = {0}, Value = {1}", key, value);
    request.emplace_back(key, value);
  }
}

void addPublicParameter(Form& request) {
  const Sex sex = CharacterProfile::instance().sex;
  log_info("性别==={}", name_of(sex));
  request.emplace_back("app_version", ZandoryInterface::APP_VESION);
  request.emplace_back("channel", Help::GetChannelPlanfrom());
  request.emplace_back("sex", sex == Sex::female ? "2" : "1");
}

/// The whole of a reply, in lines short enough that the log makes no copy of a long one.
void log_in_pieces(std::string_view text) {
  constexpr std::size_t piece = 64 << 10;
  while (text.size() > piece) {
    // Not inside a character, which is at most four bytes long. A text that is not UTF-8 is cut anywhere.
    std::size_t end = piece;
    while (end > piece - 3 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    if ((static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) end = piece;
    log_error("{}", text.substr(0, end));
    text.remove_prefix(end);
  }
  log_error("{}", text);
}

/// Throws for a reply that has none, with the server's own words if it gives any.
JsonValue data_of(std::string_view body) {
  JsonValue reply = parse_json(body, ZandoryInterface::longest_text, ZandoryInterface::most_entries);
  const auto field = [&](const char* name) -> JsonValue& {
    if (!reply.contains(name)) throw JsonError(fmt::format("the reply has no \"{}\"", name));
    return reply[name];
  };
  if (text_form(field("code")) != "200") throw JsonError(text_form(field("err_msg")));
  return std::move(field("data"));  // The rest of the reply goes, rather than sit beside a copy.
}

void OnRequestFinished(const RequestContext& request, HttpResponse& response) {
  const auto fail = [&](std::string_view why) { request.HTTPRequestFailAction({{ERRORMESSAGE, std::string(why)}}); };
  if (response.state == HttpState::aborted) {
    log_warning("A reply of more than {} bytes is refused: no catalogue is so long", largest_reply);
    return fail(fmt::format("the reply is longer than {} bytes", largest_reply));
  }
  if (response.state != HttpState::finished) return fail(log_failure(response));

  Bytes body = std::move(response.body);
  const std::string_view text = text_of(body);
  if (!response.good_status()) {
    fail(text);
    return Help::DebugLog(text);
  }
  log_in_pieces(text);
  ResultMap result = JsonValue::object();
  try {
    result[ZandoryInterface::REQUESTRS] = data_of(text);
  } catch (const JsonError& error) {
    return fail(error.what());
  }
  // The text goes before the caller takes the data, which it may well copy.
  Bytes().swap(body);
  request.HTTPRequestSuccessAction(result);
}

}  // namespace

void PostHttpRequest(const std::string& requestUrl, const TextMap& requestDic, ResultCallback requestSuccess,
                     FailCallback requestFail) {
  if (!Help::checkNetworkReachability()) return requestFail({{ERRORMESSAGE, "无网络，请检查网络连接！"}});

  const std::string url = getRequestUrl(requestUrl);
  log_info("请求URL=={}", url);
  Form form;
  AddFieldToRequest(requestDic, form);
  addPublicParameter(form);
  send({.url = url, .form = form, .largest_body = largest_reply},
       std::bind_front(OnRequestFinished, RequestContext{std::move(requestSuccess), std::move(requestFail)}));
}

std::string creatToken() {
  const std::string time = Help::GetCurrTime();
  return Help::GetMD5(Help::GetMD5(Help::GetclientVersion()) + time + Help::GetMD5(time) + ZandoryInterface::APP_KEY());
}

}  // namespace Zandory::NetworkService
