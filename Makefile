# make test | make run | make bench | make gallery | make screenshots | make fuzz [FUZZ_TIME=s FUZZ_JOBS=n] | make test SANITIZE=address|thread
SANITIZE ?=
ifeq ($(SANITIZE),address)
  BUILD_DIR := build-asan
else ifeq ($(SANITIZE),thread)
  BUILD_DIR := build-tsan
else
  BUILD_DIR := build
endif
JOBS ?= $(shell nproc)
# Tests wait on servers, sockets and timers much of the time: twice as many as cores keep
# the cores busy (those that must run alone are marked so in tests/CMakeLists.txt).
TEST_JOBS ?= $(shell echo $$(( 2 * $(JOBS) )))
# Precompiled headers need the sloppiness below for ccache to cache what uses them.
# Its header time checks stay on: a header changed while a compile runs (a checkout
# during a build) is then never cached under the new header's contents.
CCACHE_LAUNCHER := env;CCACHE_BASEDIR=$(CURDIR);CCACHE_NOHASHDIR=1;CCACHE_SLOPPINESS=pch_defines,time_macros;ccache

# Pictures made for docs/ draw with the tests' own fonts, so they come out the same on
# every machine; the program itself uses the desktop's.
PINNED_FONTS := FONTCONFIG_FILE=$(CURDIR)/tests/fonts/fonts.conf

.PHONY: bootstrap configure build test run bench gallery screenshots fuzz clean tsan-mail-ui

bootstrap:
	@bash scripts/bootstrap

configure: bootstrap
	@cmake -S . -B $(BUILD_DIR) -G Ninja -Wno-dev \
	  -DCMAKE_CXX_COMPILER_LAUNCHER="$(CCACHE_LAUNCHER)" \
	  -DCMAKE_C_COMPILER_LAUNCHER="$(CCACHE_LAUNCHER)" \
	  -DQUILL_SANITIZE=$(SANITIZE) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	@bash scripts/run-tests $(BUILD_DIR) $(TEST_JOBS)

# The program runs from an optimised build of its own (with debug information),
# so the unoptimised test build stays incremental.
run: bootstrap
	@cmake -S . -B build-run -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER_LAUNCHER="$(CCACHE_LAUNCHER)" \
	  -DCMAKE_C_COMPILER_LAUNCHER="$(CCACHE_LAUNCHER)" >/dev/null
	@cmake --build build-run -j $(JOBS) --target quillmere
	@bash scripts/seed-dictionaries build-run/src/app
	@python3 scripts/record-webview2-runtime build-run/src/app
	@build-run/src/app/quillmere

bench: bootstrap
	@cmake -S . -B build-bench -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_CXX_COMPILER_LAUNCHER="$(CCACHE_LAUNCHER)" >/dev/null
	@cmake --build build-bench -j $(JOBS) --target benchmarks
	@for b in build-bench/benchmarks/bench_*; do [ -x "$$b" ] && "$$b"; done

# Renders the drawing routines' border styles and control faces to docs/gallery.png,
# and the program's controls and icon sets to docs/controls/.
# The own engine's pictures of a few telling pages go to docs/engine/.
ENGINE_PAGES := mail-reply newsletter quill-guide
ENGINE_PAGES += newsletter-centred mail-nbsp
# A documentation page of python3.11-doc, its first screen, with its own sheets.
ENGINE_DOC_PAGE := /usr/share/doc/python3.11/html/tutorial/controlflow.html
RENDERS := bars-render menus-render edit-boxes-render iconsets-render tabs-render dialogs-render flag-bitmaps-render resources-render app-menus-render contacts-render
gallery: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target gallery $(RENDERS)
	@$(PINNED_FONTS) QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/tools/gallery/gallery docs/gallery.png
	@for r in $(RENDERS); do $(PINNED_FONTS) QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/tools/gallery/$$r docs/controls || exit 1; done
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target quill_render
	@mkdir -p docs/engine
	@for p in $(ENGINE_PAGES); do $(PINNED_FONTS) QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/tools/quill_render/quill_render \
	  tests/html/dumps/render/$$p.html --width 800 --font dejavu --page --out docs/engine/$$p.png >/dev/null || exit 1; done
	@$(PINNED_FONTS) QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/tools/quill_render/quill_render $(ENGINE_DOC_PAGE) \
	  --width 800 --font dejavu --out docs/engine/python-controlflow.png >/dev/null
	@python3 tests/html/chromium/compare_lines.py $(BUILD_DIR)/tools/quill_render/quill_render --pictures docs/engine/chromium \
	  $(addprefix tests/html/dumps/render/,$(addsuffix .html,newsletter-centred mail-nbsp)) >/dev/null || true

# Screenshots of the loader form, the first tabbed window, the About box, the text
# viewer and the appearance dialog, taken from the screen of a virtual X server
# (docs/loader.png, tabbed-window.png, about-box.png, text-viewer.png,
# visual-style-chooser.png, visual-style-chooser-images.png), and of the e-mail
# composer as its end-to-end run fills it (docs/email-composer.png).
screenshots: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target app-screens composer-send-xvfb
	@$(PINNED_FONTS) xvfb-run -a -s "-screen 0 1280x800x24" $(BUILD_DIR)/tools/gallery/app-screens docs
	@$(PINNED_FONTS) xvfb-run -a -s "-screen 0 1280x800x24" $(BUILD_DIR)/tests/composer-send-xvfb docs/email-composer.png

# Builds the libFuzzer targets with clang in build-fuzz/; with FUZZ_TIME=<seconds> each
# then runs that long on its corpus in build-fuzz/corpus/, FUZZ_JOBS of them at once.
# Every target runs, whatever an earlier one found; the findings and output of each
# are kept in build-fuzz/findings/<target>/.
FUZZ_TIME ?=
FUZZ_JOBS ?= 1
fuzz: bootstrap
	@cmake -S . -B build-fuzz -G Ninja -Wno-dev -DQUILL_FUZZ=ON \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DCMAKE_CXX_COMPILER_LAUNCHER="$(CCACHE_LAUNCHER)" \
	  -DCMAKE_C_COMPILER_LAUNCHER="$(CCACHE_LAUNCHER)" >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target fuzzers
	@if [ -n "$(FUZZ_TIME)" ]; then bash scripts/run-fuzzers $(FUZZ_TIME) $(FUZZ_JOBS); fi

# The e-mail tab with its coordinator and IMAP threads against dovecot, under the
# thread sanitizer: build-tsan/ builds only the e-mail interface's test program,
# whose painting suppressions (cmake/Quill.cmake) are appended to the options.
# The tests start dovecot, python3 and sqlite3 from a program with threads.
TSAN_JOBS ?= 4
tsan-mail-ui:
	@$(MAKE) --no-print-directory configure SANITIZE=thread
	@cmake --build build-tsan -j $(TSAN_JOBS) --target test_mail_ui
	@TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:die_after_fork=0 \
	  bash scripts/run-tests build-tsan 2 'EmailPanel(IMAP|Lifecycle)Test\.'

clean:
	@rm -rf build build-asan build-tsan build-bench build-fuzz build-run
