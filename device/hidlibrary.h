#pragma once

// The HID library is set up once per process, before its first use, and released once
// when the process ends; no single device or scanner tears it down under the others.
namespace HidLibrary {

// Initialises the library on the first call (later calls only report the outcome) and
// arranges its release at process exit. Thread-safe. False when it failed to start.
bool ensureInitialised();

} // namespace HidLibrary
