// The parser engine.  Bison builds the LALR(1) automaton of c-parse.y and
// packs it into the tables of c-parse.tab.inc; this engine runs them with a
// state stack and a parallel value stack, recovers from syntax errors through
// the error token, and traces its work on standard error under -dy.
//
// Table conventions (bison's packing):
//  - yypact[s]: offset of state s's row in yytable/yycheck, or yypact_ninf
//    when the state has only its default action;
//  - yytable[yypact[s] + t], valid when yycheck at that index is t: a state
//    to shift to (> 0), minus a rule to reduce by (< 0), or an error
//    (yytable_ninf, or 0);
//  - yydefact[s]: the default rule of state s, 0 for an error;
//  - yypgoto/yydefgoto: the same packing for the goto on a nonterminal;
//  - rules are numbered from 1 in the tables (0 unused), one more than the
//    rule numbers of the grammar file's report, which the trace prints.
#include "c/c-parse.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/resource.h>

#include "c/c-lang.h"
#include "c/c-lex.h"
#include "base/services.h"

int yychar = yyempty;
YYSTYPE yylval;
int yynerrs;

#define YY_NULLPTR nullptr
#include "c-parse.tab.inc"
#undef YY_NULLPTR

namespace {

constexpr int initial_stack_size = 200;

// The deepest parse the passes after it can follow.  Each nesting level the
// parser holds on its stack becomes a level of the tree, which folding, the
// expansion and the tree walkers each take by recursion: a nesting refused
// here is a diagnostic, one taken beyond what the C stack holds would exhaust
// it later.  Measured, the worst shape (nested calls) needs about 620 bytes
// of C stack per parser entry in the release and sanitizer builds; the limit
// leaves a third more than that, so that an 8 MiB stack takes 10,000 entries.
constexpr int stack_bytes_per_entry = 800;
constexpr int largest_stack_size = 1000000;

int stack_size_limit() {
  struct rlimit limit;
  if (getrlimit(RLIMIT_STACK, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
    return largest_stack_size;
  rlim_t entries = limit.rlim_cur / stack_bytes_per_entry;
  if (entries < static_cast<rlim_t>(initial_stack_size))
    return initial_stack_size;
  if (entries > static_cast<rlim_t>(largest_stack_size))
    return largest_stack_size;
  return static_cast<int>(entries);
}

// The printable name of a symbol as the trace shows it: end of input is "$",
// the invalid token "$illegal.", a mid-rule symbol "@N".
const char *symbol_name(int symbol) {
  if (symbol == 0)
    return "$";
  if (symbol == yyundeftok)
    return "$illegal.";
  if (symbol < 0 || symbol >= yyntokens + yynnts)
    return "";
  const char *name = yytname[symbol];
  if (name[0] == '$' && name[1] == '@')
    return name + 1;
  return name;
}

int translate(int token) {
  if (token >= 0 && token <= yymaxutok)
    return yytranslate[token];
  return yyundeftok;
}

// The action table entry of state for terminal symbol, or 0 when the row
// has none (the default action applies).  An explicit error entry is
// returned as yytable_ninf.
int action_entry(int state, int symbol) {
  int n = yypact[state];
  if (n == yypact_ninf)
    return 0;
  n += symbol;
  if (n < 0 || n > yylast || yycheck[n] != symbol)
    return 0;
  int entry = yytable[n];
  return entry == 0 ? yytable_ninf : entry;
}

int goto_state(int nonterminal, int state) {
  int i = nonterminal - yyntokens;
  int n = yypgoto[i] + state;
  if (n >= 0 && n <= yylast && yycheck[n] == state)
    return yytable[n];
  return yydefgoto[i];
}

void print_state_stack(const char *heading, const int16_t *ss, int top) {
  std::fputs(heading, stderr);
  for (int i = 0; i <= top; i++)
    std::fprintf(stderr, " %d", ss[i]);
  std::fputc('\n', stderr);
}

// The state and value stacks of one parse, released when it ends.
struct parse_stacks {
  int16_t *ss;
  YYSTYPE *vs;
  int size;
  int max_size;
};

// Makes room for one more entry above top.  Returns 0 when the stacks may
// take it, else the parse result (2 at the depth limit).
int grow_stacks(parse_stacks &st, int top) {
  if (top < st.size - 1)
    return 0;
  if (st.size >= st.max_size) {
    yyerror("parser stack overflow");
    return 2;
  }
  int size = st.size * 2;
  if (size > st.max_size)
    size = st.max_size;
  st.ss = static_cast<int16_t *>(xrealloc(st.ss, size * sizeof(int16_t)));
  st.vs = static_cast<YYSTYPE *>(xrealloc(st.vs, size * sizeof(YYSTYPE)));
  st.size = size;
  if (yydebug)
    std::fprintf(stderr, "Stack size increased to %d\n", size);
  return top < st.size - 1 ? 0 : 1;
}

} // namespace

int yyparse() {
  parse_stacks st;
  st.size = initial_stack_size;
  st.max_size = stack_size_limit();
  st.ss = static_cast<int16_t *>(xmalloc(st.size * sizeof(int16_t)));
  st.vs = static_cast<YYSTYPE *>(xmalloc(st.size * sizeof(YYSTYPE)));
  std::memset(st.vs, 0, st.size * sizeof(YYSTYPE));

  int errors_before = errorcount;
  int top = -1;      // index of the top entry of both stacks
  int state = 0;     // the current state, pushed at newstate
  int errstatus = 0; // tokens still to shift before errors are reported again
  int lookahead = 0; // the translated lookahead symbol
  int rule = 0;      // the rule being reduced (table numbering)
  int result = 0;
  YYSTYPE yyval;

  yychar = yyempty;
  yynerrs = 0;
  if (yydebug)
    std::fputs("Starting parse\n", stderr);

  // The value slot of the bottom state is never read by an action.
  st.vs[0] = YYSTYPE{};
  goto newstate;

shift:
  // Shifting the lookahead: its value goes on the value stack with the state.
  st.vs[top + 1] = yylval;

newstate:
  top++;
  st.ss[top] = static_cast<int16_t>(state);
  if (int code = grow_stacks(st, top)) {
    result = code;
    goto done;
  }
  if (yydebug)
    std::fprintf(stderr, "Entering state %d\n", state);

  // Read a lookahead unless the state decides without one.
  if (yypact[state] == yypact_ninf)
    goto defaultaction;
  if (yychar == yyempty) {
    if (yydebug)
      std::fputs("Reading a token: ", stderr);
    yychar = yylex();
  }
  if (yychar <= 0) {
    yychar = 0;
    lookahead = 0;
    if (yydebug)
      std::fputs("Now at end of input.\n", stderr);
  } else {
    lookahead = translate(yychar);
    if (yydebug) {
      std::fprintf(stderr, "Next token is %d (%s", yychar, symbol_name(lookahead));
      yyprint(stderr, yychar, yylval);
      std::fputs(")\n", stderr);
    }
  }

  {
    int entry = action_entry(state, lookahead);
    if (entry == 0)
      goto defaultaction;
    if (entry == yytable_ninf)
      goto errlab;
    if (entry < 0) {
      rule = -entry;
      goto reduce;
    }
    if (entry == yyfinal) {
      result = 0;
      goto done;
    }
    if (yydebug)
      std::fprintf(stderr, "Shifting token %d (%s), ", yychar, symbol_name(lookahead));
    if (yychar != 0)
      yychar = yyempty;
    if (errstatus)
      errstatus--;
    state = entry;
    // The value to push is the shifted token's, still in yylval.
    goto shift;
  }

defaultaction:
  rule = yydefact[state];
  if (rule == 0)
    goto errlab;

reduce : {
  int len = yyr2[rule];
  if (len > 0)
    yyval = st.vs[top + 1 - len];
  else
    yyval = YYSTYPE{};
  if (yydebug) {
    std::fprintf(stderr, "Reducing via rule %d (line %d), ", rule - 1, yyrline[rule]);
    for (int i = top + 1 - len; i <= top; i++)
      std::fprintf(stderr, "%s ", symbol_name(yystos[st.ss[i]]));
    std::fprintf(stderr, " -> %s\n", symbol_name(yyr1[rule]));
  }
  if (yy_action(rule, yyval, &st.vs[top]))
    goto errlab1;
  top -= len;
  if (yydebug)
    print_state_stack("state stack now", st.ss, top);
  st.vs[top + 1] = yyval;
  state = goto_state(yyr1[rule], st.ss[top]);
  goto newstate;
}

errlab:
  // A syntax error at the lookahead.
  if (errstatus == 0) {
    yynerrs++;
    yyerror("parse error");
  }

errlab1:
  // An action's syntax error enters here, already reported.
  if (errstatus == 3) {
    // Nothing has been shifted since the last error: drop the lookahead.
    if (yychar == 0) {
      result = 1;
      goto done;
    }
    if (yychar != yyempty) {
      if (yydebug)
        std::fprintf(stderr, "Discarding token %d (%s).\n", yychar, symbol_name(lookahead));
      yychar = yyempty;
    }
  }
  errstatus = 3;

  // Pop states until one can act on the error token.
  for (;;) {
    int entry = action_entry(st.ss[top], yyterror);
    if (entry > 0 && entry != yytable_ninf) {
      if (entry == yyfinal) {
        result = 0;
        goto done;
      }
      if (yydebug)
        std::fputs("Shifting error token, ", stderr);
      state = entry;
      goto shift;
    }
    if (entry < 0 && entry != yytable_ninf) {
      state = st.ss[top];
      rule = -entry;
      goto reduce;
    }
    if (top == 0) {
      result = 1;
      goto done;
    }
    top--;
    if (yydebug)
      print_state_stack("Error: state stack now", st.ss, top);
  }

done:
  // A failed parse always leaves an error counted, so that the run fails.
  if (result != 0 && errorcount == errors_before)
    yyerror("parser stack overflow");
  std::free(st.ss);
  std::free(st.vs);
  return result;
}
