#pragma once
// File permissions do not bind the super-user, and CI runs the tests as
// root. A test of a file its user may not read starts with
//
//   if (testing_support::RanAsOrdinaryUser()) return;
//
// Run as root, that runs the same test again in a child process under an
// ordinary user's number (65534, "nobody"), where permissions bind, expects
// the child to pass and returns true. Run as anyone else it returns false,
// and the test goes on in this process. When that user cannot reach the test
// program (the build lies in a folder closed to others), a copy of it with
// the bundle's Resources is run from a folder under /tmp; only when no copy
// can be made is the test marked skipped.

namespace testing_support {

bool RanAsOrdinaryUser();

}  // namespace testing_support
