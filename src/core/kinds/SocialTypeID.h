#pragma once

namespace tw {

/// How an account signs in.
enum class SocialTypeID { GUEST, APPLE, GOOGLE, FACEBOOK };

} // namespace tw
