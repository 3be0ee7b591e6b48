#include "assets/character_profile.h"
#include "assets/request_context.h"
#include "shell/help.h"

namespace Zandory::NetworkService {
namespace {

using ZandoryInterface::ERRORMESSAGE;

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

/// Throws for a reply that has none, with the server's own words if it gives any.
JsonValue data_of(std::string_view body) {
  const JsonValue reply = parse_json(body);
  const auto field = [&](const char* name) -> const JsonValue& {
    if (!reply.contains(name)) throw JsonError(fmt::format("the reply has no \"{}\"", name));
    return reply[name];
  };
  if (text_form(field("code")) != "200") throw JsonError(text_form(field("err_msg")));
  return field("data");
}

void OnRequestFinished(const RequestContext& request, const HttpResponse& response) {
  const auto fail = [&](std::string_view why) { request.HTTPRequestFailAction({{ERRORMESSAGE, std::string(why)}}); };
  if (response.state != HttpState::finished) return fail(log_failure(response));

  const std::string_view body = text_of(response.body);
  if (!response.good_status()) {
    fail(body);
    return Help::DebugLog(body);
  }
  log_error("{}", body);
  try {
    request.HTTPRequestSuccessAction({{ZandoryInterface::REQUESTRS, data_of(body)}});
  } catch (const JsonError& error) {
    fail(error.what());
  }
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
  send({.url = url, .form = form},
       std::bind_front(OnRequestFinished, RequestContext{std::move(requestSuccess), std::move(requestFail)}));
}

std::string creatToken() {
  const std::string time = Help::GetCurrTime();
  return Help::GetMD5(Help::GetMD5(Help::GetclientVersion()) + time + Help::GetMD5(time) + ZandoryInterface::APP_KEY());
}

}  // namespace Zandory::NetworkService
