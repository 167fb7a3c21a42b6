# Which Windows architecture the tests run as. The release tovimo.exe is always 32-bit, like the chat client;
# under Wine it runs as 32-bit only where the kernel executes i386 programs. Where it cannot (a kernel built
# without 32-bit emulation), the Win32 tests run as 64-bit programs under wine64 instead.

# Prints i686 when this kernel runs a minimal i386 ELF program, else x86_64.
tovimo_test_arch() {
  if [ -n "${TOVIMO_WIN_ARCH:-}" ]; then echo "$TOVIMO_WIN_ARCH"; return; fi
  local probe
  probe=$(mktemp /tmp/tovimo-i386-probe.XXXXXX)
  # ELF header, one loadable segment, then: mov eax,1; xor ebx,ebx; int 0x80 (exit 0).
  printf '\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00\x01\x00\x00\x00\x54\x80\x04\x08\x34\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x34\x00\x20\x00\x01\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x80\x04\x08\x00\x80\x04\x08\x5d\x00\x00\x00\x5d\x00\x00\x00\x05\x00\x00\x00\x00\x10\x00\x00\xb8\x01\x00\x00\x00\x31\xdb\xcd\x80' >"$probe"
  chmod +x "$probe"
  if "$probe" 2>/dev/null; then echo i686; else echo x86_64; fi
  rm -f "$probe"
}
