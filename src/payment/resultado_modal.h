#pragma once
// The modal results of the operator's answers (the values of the desktop's dialogs).
namespace vx::payment {

enum TModalResultTEF : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrRetry = 4, mrYes = 6, mrNo = 7 };

}  // namespace vx::payment
