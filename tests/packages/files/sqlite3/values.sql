SELECT 1/3.0, 2.0/3, 1e300*10, -0.0, 1e-320, 9007199254740993, 0.1 + 0.2;
SELECT printf('%.20f|%e|%g|%5.1f|%-6d|%x|%q|%Q', 3.141592653589793, 12345.678, 1e-5, 2.25, 42,
              255, 'it''s', NULL);
SELECT 9223372036854775807 + 0, -9223372036854775808, 9223372036854775807 * 2,
       5 / 2, 5 % 3, -7 / 2, -7 % 2, 1 << 62, ~0, 12 & 10, 12 | 3;
SELECT cast('12abc' AS INTEGER), cast(3.99 AS INTEGER), cast(-3.99 AS INTEGER),
       cast('1e3' AS REAL), round(2.5), round(-2.5), round(1234.5678, 2), abs(-9223372036854775807);
SELECT upper('héllo'), lower('ÀBC'), length('héllo'), length(x'00ff'), hex('abc'),
       substr('abcdef', -3, 2), instr('hello', 'll'), replace('aaa', 'a', 'bb'), trim('  x  '),
       quote(x'deadbeef'), unicode('€'), char(72, 105);
SELECT 'abc' < 'abd', 'B' < 'a', 'b' = 'B' COLLATE NOCASE, 'x' LIKE 'X', 'a%c' GLOB 'a*',
       typeof(1), typeof(1.0), typeof('1'), typeof(x'01'), typeof(NULL);
SELECT json_object('a', 1, 'b', json_array(1, 2.5, 'x', NULL)),
       json_extract('{"a":{"b":[10,20,30]}}', '$.a.b[1]'), json_valid('{'),
       json_group_array(value) FROM json_each('[3,1,2]');
SELECT date('2024-02-28', '+1 day'), date('2023-02-28', '+1 day'), julianday('2000-01-01'),
       strftime('%s', '2038-01-19 03:14:08'), time(86399, 'unixepoch'), datetime(0, 'unixepoch');
WITH RECURSIVE f(n, v) AS (SELECT 1, 1 UNION ALL SELECT n + 1, v * (n + 1) FROM f WHERE n < 20)
SELECT n, v FROM f WHERE n IN (5, 12, 20);
WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 1000)
SELECT count(*), sum(x * x), total(1.0 / x), max(x) FROM c;
SELECT randomblob(0) IS NOT NULL, hex(zeroblob(4)), length(zeroblob(1000));
SELECT coalesce(NULL, NULL, 3), nullif(1, 1), ifnull(NULL, 'd'), iif(1 > 2, 'y', 'n'),
       CASE 3 WHEN 1 THEN 'one' WHEN 3 THEN 'three' ELSE 'other' END;
