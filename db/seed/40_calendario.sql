-- The calendar: one row per day from 2020-01-01 to 2030-12-31, with its period
-- (YYYYMM) and the names of 45_servicios.sql. Feriado is 1 on Peru's fixed
-- national holidays: 1 January, 1 May, 29 June, 28 and 29 July, 30 August,
-- 8 October, 1 November, 8 and 25 December, and, from the year each first
-- applied, 6 August and 9 December (2022), 7 June (2023) and 23 July (2024).
-- Movable holidays (Holy Thursday and Good Friday) and one-off days off are
-- marked afterwards through calendario_modificar.
INSERT INTO prg_calendario (Id_Dia, Fecha, Dia, Mes, Anio, NomMes, Dia_Largo, Dia_Corto, Id_Periodo,
                            Per_Largo, Per_Corto, Feriado)
SELECT DATE_FORMAT(d.Fecha, '%Y%m%d'), d.Fecha, DATE_FORMAT(d.Fecha, '%d'), DATE_FORMAT(d.Fecha, '%m'),
       DATE_FORMAT(d.Fecha, '%Y'), prg_nombre_mes(MONTH(d.Fecha)), prg_nombre_dia(d.Fecha, 1),
       prg_nombre_dia(d.Fecha, 0), DATE_FORMAT(d.Fecha, '%Y%m'), prg_nombre_periodo(d.Fecha, 1),
       prg_nombre_periodo(d.Fecha, 0),
       CASE
         WHEN DATE_FORMAT(d.Fecha, '%m%d') IN ('0101', '0501', '0629', '0728', '0729', '0830', '1008',
                                               '1101', '1208', '1225') THEN 1
         WHEN DATE_FORMAT(d.Fecha, '%m%d') IN ('0806', '1209') AND YEAR(d.Fecha) >= 2022 THEN 1
         WHEN DATE_FORMAT(d.Fecha, '%m%d') = '0607' AND YEAR(d.Fecha) >= 2023 THEN 1
         WHEN DATE_FORMAT(d.Fecha, '%m%d') = '0723' AND YEAR(d.Fecha) >= 2024 THEN 1
         ELSE 0
       END
  FROM (SELECT DATE '2020-01-01' + INTERVAL seq DAY AS Fecha FROM seq_0_to_4017) d
 ORDER BY d.Fecha;
