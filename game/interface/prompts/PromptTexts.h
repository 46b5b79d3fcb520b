#pragma once
// The words of the rating prompt, the theme thank-you's title and the share notice, by language code:
// "TH", "ES" and "FR", and English for every other code.
#include <string>
#include <string_view>

namespace brew {

// The rating prompt's request.
std::string RatingRequest(std::string_view lang);
// The theme thank-you's title.
std::string ThankTitle(std::string_view lang);

// How a share ended, as the notice after it tells the player.
enum class ShareNoticeKind {
  Revealed,    // the picture is shown in the file manager
  PathCopied,  // the picture's path is on the clipboard
  Failed,      // the picture could not be captured, written or shared
};
std::string ShareNotice(ShareNoticeKind kind, std::string_view lang);

}  // namespace brew
