-- Customer service: the interaction counters of both branches, as after some
-- months of work (the next attention request at S01 is number 43). Their keys
-- follow the counter of ATC05, which moves on; a pair that already has a
-- counter keeps the higher value.
INSERT INTO atc_interacc_correlativos (Id_Registro, Id_Interaccion, Id_Sucursal, Correlativo)
SELECT prg_formatear_indice(t.Pre_Indice, t.Ancho_Indice, IFNULL(t.Valor_Indice, 0) + d.n), d.tipo, d.suc, d.valor
  FROM (SELECT 1 AS n, '001' AS tipo, 'S01' AS suc, 42 AS valor
        UNION ALL SELECT 2, '002', 'S01', 7
        UNION ALL SELECT 3, '003', 'S01', 3
        UNION ALL SELECT 4, '001', 'S02', 15
        UNION ALL SELECT 5, '002', 'S02', 0) d
  JOIN prg_tablas t ON t.Id_Tabla = 'ATC05'
ON DUPLICATE KEY UPDATE Correlativo = GREATEST(IFNULL(atc_interacc_correlativos.Correlativo, 0), VALUES(Correlativo));
UPDATE prg_tablas SET Valor_Indice = IFNULL(Valor_Indice, 0) + 5 WHERE Id_Tabla = 'ATC05';
