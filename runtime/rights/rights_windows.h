#pragma once
// Control numbers of the user-rights windows, for tests and for the screen,
// and the rule for new passwords they share.
#include <cstddef>
#include <string>

namespace rt::rights {

// "Login"
enum LoginControl { LOGIN_NAME = 2, LOGIN_PASSWORD = 4, LOGIN_OK = 5, LOGIN_CANCEL = 6 };
// "Create Supervisor", "User" (the operator browse's form) and "Change Password"
enum UserFormControl {
  USER_NAME = 12, USER_LOGIN = 14, USER_LEVEL = 16, USER_GROUP = 18, USER_PASSWORD = 20, USER_CONFIRM = 22,
  USER_OLDPASSWORD = 24, USER_OK = 30, USER_CANCEL = 31
};
// "Users"
enum OperatorControl { OPERATOR_LIST = 40, OPERATOR_INSERT = 41, OPERATOR_CHANGE = 42, OPERATOR_DELETE = 43,
                       OPERATOR_CLOSE = 44 };
// "Set Access": the holder drop list, then one check box per right from SETACCESS_FIRSTRIGHT on.
enum SetAccessControl { SETACCESS_WHO = 52, SETACCESS_OK = 53, SETACCESS_CANCEL = 54, SETACCESS_FIRSTRIGHT = 60 };

// The shortest password a user may be given.
constexpr int kMinimumPasswordLength = 6;

// What is wrong with a new password and its confirmation; blank when nothing.
inline std::string newPasswordProblem(const std::string& password, const std::string& confirm) {
  if (password.size() < size_t(kMinimumPasswordLength))
    return "The password must be at least " + std::to_string(kMinimumPasswordLength) + " characters long.";
  if (password != confirm) return "The two passwords are not the same.";
  return {};
}

}  // namespace rt::rights
