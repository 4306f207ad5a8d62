CREATE TABLE dept(id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE);
CREATE TABLE emp(id INTEGER PRIMARY KEY, name TEXT, dept INTEGER REFERENCES dept(id),
                 salary REAL, hired TEXT);
CREATE INDEX emp_dept ON emp(dept, salary DESC);
INSERT INTO dept(name) VALUES ('eng'), ('ops'), ('sales'), ('empty');
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200)
INSERT INTO emp(name, dept, salary, hired)
  SELECT 'e' || printf('%03d', i), 1 + (i * 7) % 3, 1000 + (i * 37) % 500 + i / 8.0,
         date('2000-01-01', '+' || (i * 13) || ' days') FROM n;
SELECT count(*), sum(salary), avg(salary), min(hired), max(hired) FROM emp;
SELECT d.name, count(e.id), round(avg(e.salary), 3), max(e.salary)
  FROM dept d LEFT JOIN emp e ON e.dept = d.id GROUP BY d.id ORDER BY d.name;
SELECT name, salary, rank() OVER (PARTITION BY dept ORDER BY salary DESC) AS r
  FROM emp WHERE id % 25 = 0 ORDER BY dept, r;
SELECT dept, group_concat(name, ',') FROM (SELECT * FROM emp WHERE salary > 1480 ORDER BY name)
  GROUP BY dept;
SELECT strftime('%Y-%m', hired) AS m, count(*) FROM emp GROUP BY m HAVING count(*) > 2 ORDER BY m
  LIMIT 5;
SELECT name, sum(salary) OVER (ORDER BY id ROWS BETWEEN 2 PRECEDING AND CURRENT ROW)
  FROM emp WHERE id <= 6;
EXPLAIN QUERY PLAN SELECT * FROM emp WHERE dept = 2 AND salary > 1200;
CREATE VIEW rich AS SELECT name, salary FROM emp WHERE salary > 1490;
SELECT * FROM rich ORDER BY salary DESC, name;
CREATE TABLE log(msg TEXT);
CREATE TRIGGER raise AFTER UPDATE OF salary ON emp
  BEGIN INSERT INTO log VALUES (old.name || ': ' || old.salary || ' -> ' || new.salary); END;
UPDATE emp SET salary = salary * 1.5 WHERE id IN (3, 5, 7);
SELECT * FROM log;
BEGIN; DELETE FROM emp WHERE dept = 3; SELECT count(*) FROM emp; ROLLBACK;
SELECT count(*) FROM emp;
PRAGMA integrity_check;
